#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderGame.h"
#include "Game/spider/SKSpiderSpr.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace spidertest {

using harness::Scenario;
using stage::Vec2;

// The boy's intro ends, and the first insect is launched, 2.7 s after the scene starts.
constexpr double kIntro = 2.7;
constexpr Vec2 kWeatherButton{1218, 722};

// One value for every draw: it starts insects at the left edge, sends them to kMeetPoint,
// launches the next one 1.5 s later and lets every tapped insect be caught (4276 mod 9 = 1).
constexpr uint32_t kSteady = 4276;
constexpr Vec2 kMeetPoint{597, 581};

// Draws of one launch from the left edge (x = -200, y = 100) to `end`, with both control
// points at `end` so that the insect gets there early and waits almost still, then the draw of
// the delay before the next launch (0..4 -> 0.5..4.5 s).
inline std::vector<uint32_t> launchTo(Vec2 end, uint32_t nextDelay = 4) {
    const auto ex = static_cast<uint32_t>(end.x), ey = static_cast<uint32_t>(end.y);
    return {0, 0, 300, ex - 151, ey - 61, ex, ey, ex, ey, nextDelay};
}

class SpiderGameTest : public ::testing::Test {
  protected:
    // Runs the spider game; `script` is queued first.
    void open(const std::vector<uint32_t>& script = {}) {
        if (!script.empty()) s.scriptRandom(script);
        s.run(SKSpiderGame::scene());
        game = s.first<SKSpiderGame>();
        ASSERT_NE(game, nullptr);
    }
    // Opens the game, launches one mosquito towards `end` and lets it fly for `flight` s.
    SKInsect* openWithInsect(Vec2 end, double flight = 2.5) {
        open(launchTo(end));
        s.advance(kIntro + flight);
        EXPECT_EQ(stage::Random::scriptedLeft(), 0u);
        if (game->getFlyingInsects().size() != 1) return nullptr;
        return game->getFlyingInsects().front().get();
    }
    // Scripts every further draw as kSteady.
    void steady(size_t draws = 20000) { s.scriptRandom(std::vector<uint32_t>(draws, kSteady)); }
    Vec2 at(const stage::Node* node) const { return Scenario::worldPosition(node); }
    bool isFlying(const SKInsect* insect) const {
        return contains(game->getFlyingInsects(), insect);
    }
    bool isCaught(const SKInsect* insect) const {
        return contains(game->getCaughtInsects(), insect);
    }
    bool isFree(const SKInsect* insect) const { return contains(game->getFreeInsects(), insect); }
    static bool contains(const std::vector<stage::Ptr<SKInsect>>& list, const SKInsect* insect) {
        for (const auto& p : list)
            if (p.get() == insect) return true;
        return false;
    }
    size_t count(const std::string& effect) const {
        size_t n = 0;
        for (const std::string& e : s.effectsPlayed()) n += e == effect;
        return n;
    }

    Scenario s;
    SKSpiderGame* game = nullptr;
};

}  // namespace spidertest
