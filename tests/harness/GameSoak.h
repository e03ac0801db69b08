#pragma once

// Random play that stays in one map game for minutes of game time, with the game's own gestures.
// The home button (top left) would end the game, so no random point is ever on it; a soak leaves
// by the back key when it means to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

#include "GameBaseLayer.h"
#include "harness/Scenario.h"

namespace harness {

class GameSoak {
  public:
    GameSoak(Scenario& s, uint32_t seed) : s_(s), random_(seed) {}

    // Until `minutes` of game time have passed since the call: one gesture (given its number),
    // then `pauseFrames` frames; the nodes on stage are counted every `measureEvery` gestures.
    // Stops at the first fatal failure of a gesture.
    void play(double minutes, int pauseFrames, int measureEvery,
              const std::function<void(int step)>& gesture) {
        const unsigned end =
            s_.frameCount() + static_cast<unsigned>(minutes * 60 / Scenario::kFrame);
        for (int step = 0; s_.frameCount() < end; ++step) {
            gesture(step);
            if (::testing::Test::HasFatalFailure()) return;
            if (pauseFrames > 0) s_.frames(pauseFrames);
            if (step % measureEvery == 0) mostNodes_ = std::max(mostNodes_, nodesOnStage());
        }
    }

    // A draw of 0 .. n - 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float x() { return std::uniform_real_distribution<float>(0, 1280)(random_); }
    float y() { return std::uniform_real_distribution<float>(0, 768)(random_); }
    // Anywhere but on the home button.
    stage::Vec2 point() { return awayFromHome(stage::Vec2(x(), y())); }
    // `p`, moved down out of the home button's corner.
    static stage::Vec2 awayFromHome(stage::Vec2 p) {
        if (p.x < GameBaseLayer::kHomeX + 90 && p.y > GameBaseLayer::kHomeY - 76) p.y = 500;
        return p;
    }

    size_t nodesOnStage() const {
        size_t n = 0;
        s_.visit([&](stage::Node*) { ++n; });
        return n;
    }
    size_t mostNodes() const { return mostNodes_; }

  private:
    Scenario& s_;
    std::mt19937 random_;
    size_t mostNodes_ = 0;
};

}  // namespace harness
