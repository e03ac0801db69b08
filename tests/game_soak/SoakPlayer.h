#pragma once

// A child, an operating system and a host app at once, let loose on one scene: random taps,
// drags, several fingers, back keys, trips to the background, and host requests (some of them
// while a transition runs). Whenever the scene is left, it is opened again by its scene number
// through the loading screen, as the game's own buttons do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "harness/Scenario.h"

namespace soak {

struct Figures {
    double simulatedMinutes = 0;
    size_t events = 0;
    size_t visits = 0;  // times the scene was opened
    size_t hostRequests = 0;
    size_t peakNodes = 0;
    size_t peakTextures = 0;
    size_t peakTextureBytes = 0;
};

class SoakPlayer {
  public:
    SoakPlayer(harness::Scenario& s, int sceneNumber, uint32_t seed);

    // Opens the scene; false when it did not come on stage.
    bool open();
    // Plays until `minutes` of simulated time have passed since open(); false (with `failure`
    // set) when the game ended up with nothing on stage or a scene that does not settle.
    bool play(double minutes);

    const Figures& figures() const { return figures_; }
    const std::string& failure() const { return failure_; }

  private:
    void oneEvent();
    void hostRequest();
    void measure();
    bool settle();
    bool onTarget() const;
    float x() { return std::uniform_real_distribution<float>(0, 1280)(random_); }
    float y() { return std::uniform_real_distribution<float>(0, 768)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    harness::Scenario& s_;
    int scene_;
    std::mt19937 random_;
    std::weak_ptr<void> target_;  // the scene built for our scene number, while on stage
    unsigned startFrame_ = 0;
    Figures figures_;
    std::string failure_;
};

}  // namespace soak
