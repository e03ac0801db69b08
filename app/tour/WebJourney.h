#pragma once

#include <string>
#include <vector>

#include "tour/TourStep.h"

// The browser test's walk through the game, played here headless first: its taps and drags come
// from the tour's own journeys, and what it records (each input, screenshot and reload with the
// frame it falls on and the scene on stage then) is what the browser replays and compares with.
namespace tour {

// Each house's game opened from the home screen and left by its home button; the pool's word
// board in Chinese; the grown-ups' corner switching the boards to English; then a game opened
// once more and the game started anew (a reload of the page) to find the map where it was left,
// and the pool's board in English.
std::vector<Step> webJourney();

// The intro's title card before the home screen takes input, at the start and after a reload.
constexpr double kIntroSeconds = 2.5;

// The class name of the running scene's first child ("ZQMainLayer"), "" when there is none.
std::string sceneName();

class StepRecord {
  public:
    // `frame` counts from the game's start, or from its last reload.
    void add(const Step& step, long frame, const std::string& scene);
    // Effects started since the last call (asset paths, in order).
    void collectEffects();
    // {"design":{...},"steps":[{"frame","kind","x","y","scene","name"}...],"effects":[...]}
    bool write(const std::string& path) const;

  private:
    std::string steps_;
    std::vector<std::string> effects_;
    size_t audioSeen_ = 0;
};

}  // namespace tour
