#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQSwimSprite.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace beachtest {

using harness::Scenario;
using stage::Vec2;

// The detector slides in 11.5 s after the beach is entered and is still by 11.8 s.
constexpr double kSearchStarts = 12.0;
// A reveal shows the thing 1.2 s after the coil finds it, and is done 0.1 s later.
constexpr double kRevealDone = 1.35;
// Where the detector waits for the child.
constexpr Vec2 kToolRest{804, 273};
constexpr Vec2 kHintButton{968, 720};
constexpr Vec2 kWeatherAt{1218, 721};
// The six hiding places of the file, in file order.
const std::vector<Vec2> kPlaces{{270, 430}, {410, 240}, {560, 480},
                                {650, 330}, {790, 480}, {1000, 320}};
// A point of the sand far from every hiding place.
constexpr Vec2 kBareSand{900, 180};

// Draws of one hunt: (place, thing) five times, then the crab's colour bit. Place 0 and thing 0
// every time hide things 1..5 (tags 101..105) at places 0..4 and the crab at place 5.
inline std::vector<uint32_t> inOrder(uint32_t crabBit = 1) {
    return {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, crabBit};
}

class BeachTest : public ::testing::Test {
  protected:
    // Runs the beach; `script` is queued first.
    void open(const std::vector<uint32_t>& script = inOrder()) {
        if (!script.empty()) s.scriptRandom(script);
        s.run(ZQSandBeach::scene());
        game = s.first<ZQSandBeach>();
        ASSERT_NE(game, nullptr);
    }
    // Opens the beach and waits until the detector can be used.
    void openForSearch(const std::vector<uint32_t>& script = inOrder()) {
        open(script);
        s.advance(kSearchStarts);
        ASSERT_TRUE(game->getCanMove());
    }
    ZQToolSprite* tool() const { return game->getToolSprite(); }
    // The touch point that puts the coil's centre on `target`.
    Vec2 touchFor(Vec2 target) const {
        const stage::Rect coil = tool()->coilRect();
        const Vec2 coilCentre(coil.getMidX(), coil.getMidY());
        // The touch that would put the detector where it is now.
        const Vec2 grip =
            tool()->getPosition() -
            Vec2(sandbeach::kGripDX - tool()->getContentSize().width / 2, sandbeach::kGripDY);
        return target - (coilCentre - grip);
    }
    // Takes the detector and puts its coil on `target` in one move (the finger stays down).
    void holdCoilOn(Vec2 target) {
        const Vec2 on = tool()->getPosition();
        s.press(on.x, on.y);
        const Vec2 t = touchFor(target);
        s.move(t.x, t.y);
    }
    void moveCoilTo(Vec2 target) {
        const Vec2 t = touchFor(target);
        s.move(t.x, t.y);
    }
    void lift() {
        const Vec2 at = touchFor(coilCentre());
        s.release(at.x, at.y);
    }
    Vec2 coilCentre() const {
        const stage::Rect coil = tool()->coilRect();
        return Vec2(coil.getMidX(), coil.getMidY());
    }
    // Finds the thing at `place`: coil on it, held until it is out, finger lifted.
    void findAt(Vec2 place) {
        holdCoilOn(place);
        s.advance(kRevealDone);
        lift();
    }
    stage::Sprite* sandThing(int tag) const {
        for (const auto& t : game->getSandThings())
            if (t->getTag() == tag) return t.get();
        return nullptr;
    }
    std::vector<int> sandTags() const {
        std::vector<int> tags;
        for (const auto& t : game->getSandThings()) tags.push_back(t->getTag());
        return tags;
    }
    size_t count(const std::string& effect) const {
        size_t n = 0;
        for (const std::string& e : s.effectsPlayed()) n += e == effect;
        return n;
    }
    // The handle of the last play of `effect` (0 if none).
    unsigned lastHandle(const std::string& effect) const {
        unsigned handle = 0;
        for (const stage::AudioCall& c : s.audio())
            if (c.op == "playEffect" && c.path == effect) handle = c.handle;
        return handle;
    }
    bool stopped(unsigned handle) const {
        for (const stage::AudioCall& c : s.audio())
            if (c.op == "stopEffect" && c.handle == handle) return true;
        return false;
    }
    static bool shows(const stage::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->isFrameDisplayed(
                             stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }

    Scenario s;
    ZQSandBeach* game = nullptr;
};

}  // namespace beachtest
