#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace swimmingtest {

using harness::Scenario;
using stage::Vec2;

class SwimmingTest : public ::testing::Test {
  protected:
    // Runs the pool; `script` is queued first (its first value picks the lion: odd = up high).
    void open(const std::vector<uint32_t>& script = {0}) {
        if (!script.empty()) s.scriptRandom(script);
        s.run(CZQSCSwimming::scene());
        game = s.first<CZQSCSwimming>();
        ASSERT_NE(game, nullptr);
    }
    stage::Sprite* pool(int tag) const { return game->pool(tag); }
    Vec2 at(int tag) const { return Scenario::worldPosition(pool(tag)); }
    void tapOn(int tag) { s.tap(at(tag)); }
    // Holds the thing still at (x, y) so that a touch lands where the test says.
    void still(int tag, float x, float y) {
        pool(tag)->stopAllActions();
        pool(tag)->setPosition(Vec2(x, y));
    }
    size_t count(const std::string& effect) const {
        size_t n = 0;
        for (const std::string& e : s.effectsPlayed()) n += e == effect;
        return n;
    }
    static bool shows(const stage::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<const stage::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(
                             stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Particle systems on the layer at draw order `z`.
    size_t effectsAt(int z) const {
        size_t n = 0;
        for (const auto& child : game->getChildren())
            n += dynamic_cast<stage::ParticleSystemQuad*>(child.get()) && child->getZOrder() == z;
        return n;
    }

    Scenario s;
    CZQSCSwimming* game = nullptr;
};

}  // namespace swimmingtest
