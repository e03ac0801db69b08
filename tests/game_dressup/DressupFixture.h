#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/dressup/changeClothesLayer.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace dressuptest {

using dressup::Place;
using harness::Scenario;
using stage::Vec2;

constexpr Vec2 kPrevArrow{75, 45};
constexpr Vec2 kNextArrow{335, 45};
constexpr Vec2 kCamera{1190, 650};
// A drop point on the lion's body, right of the drop line and clear of the hands' split.
constexpr Vec2 kOnLion{880, 260};

class DressupTest : public ::testing::Test {
  protected:
    // Runs the dress-up game; `script` is queued first.
    void open(const std::vector<uint32_t>& script = {}) {
        // A game already on stage goes first: leaving drops the sheets the new one loads.
        if (game) s.run(stage::Scene::create());
        game = nullptr;
        if (!script.empty()) s.scriptRandom(script);
        s.run(changeClothesLayer::scene());
        game = s.first<changeClothesLayer>();
        ASSERT_NE(game, nullptr);
    }
    stage::Sprite* item(int tag) const { return game->getChildByTag<stage::Sprite>(tag); }
    Vec2 at(int tag) const {
        const stage::Node* n = item(tag);
        return n ? n->getPosition() : Vec2(-9999, -9999);
    }
    // Turns the wardrobe with the next-set arrow until it shows `set`.
    void showSet(int set) {
        for (int i = 0; i < 8 && game->getCurInterface() != set; ++i) {
            s.tap(kNextArrow);
            s.advance(0.6);
        }
        ASSERT_EQ(game->getCurInterface(), set);
    }
    // Drags the item from where it is to `to`, then waits out the drop lock.
    void dragItem(int tag, Vec2 to, double settle = 0.4) {
        s.drag(at(tag), to, 6);
        s.advance(settle);
    }
    // Shows the item's set and drags it onto the lion.
    void wear(int tag, Vec2 to = kOnLion) {
        showSet(tag / 10 - 1);
        dragItem(tag, to);
    }
    // The lion shows one of the frames of `look`.
    bool lookIs(const dressup::Look& look) const {
        const auto* lion = item(dressup::kTagLion);
        if (!lion) return false;
        for (int n = 1; n <= look.count; ++n) {
            const auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
                std::string(look.prefix) + std::to_string(n) + ".png");
            if (frame && lion->isFrameDisplayed(frame)) return true;
        }
        return false;
    }

    Scenario s;
    changeClothesLayer* game = nullptr;
};

}  // namespace dressuptest
