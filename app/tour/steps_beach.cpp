// The beach: in through the beach house, the things on the sand, the sea burying them, the
// detector held over each hiding place in turn (whatever lies there comes out), the filled
// rings, the rain, then home again.
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

// The finger that holds the detector puts the coil's centre this far from itself (the detector
// picture is 250 x 200 at scale 0.9, its coil at (85.5, 121) in it).
constexpr float kCoilDX = -(125 - sandbeach::kGripDX) + (sandbeach::kCoil.x - 125) * 0.9f;
constexpr float kCoilDY = sandbeach::kGripDY + (sandbeach::kCoil.y - 100) * 0.9f;

tour::Section beach(600, "beach", [] {
    std::vector<Step> steps = openHouse(scenes::kBeach);
    steps.push_back(seed(189));  // the same hiding places every time
    steps.push_back(wait(3.0));
    steps.push_back(shot("beach-things-on-the-sand"));
    steps.push_back(wait(2.6));
    steps.push_back(shot("beach-wave"));
    steps.push_back(wait(6.6));  // the sea withdraws, the rings show the shapes, the detector
    steps.push_back(shot("beach-buried"));

    // Take the detector and hold its coil over each hiding place.
    steps.push_back(press(sandbeach::kToolX, sandbeach::kToolY));
    bool first = true;
    for (const sandbeach::Place& p : sandbeach::kDefaultPlaces) {
        steps.push_back(move(p.x - kCoilDX, p.y - kCoilDY));
        steps.push_back(wait(0.6));
        if (first) steps.push_back(shot("beach-detector-alarm"));
        steps.push_back(wait(1.0));
        if (first) {
            // Off to one side, so that the thing and its word show clear of the detector.
            steps.push_back(move(1000, 200));
            steps.push_back(wait(0.3));
            steps.push_back(shot("beach-reveal-word"));
        }
        first = false;
    }
    steps.push_back(release(900, 300));
    steps.push_back(wait(3.1));  // the last thing flies into its ring and lights it
    steps.push_back(shot("beach-rings-filled"));
    steps.push_back(wait(2.3));
    steps.push_back(tap(sandbeach::kWeatherX, sandbeach::kWeatherY));  // rain
    steps.push_back(wait(1.5));
    steps.push_back(shot("beach-rain"));
    steps.push_back(tap(sandbeach::kWeatherX, sandbeach::kWeatherY));  // sun again
    steps.push_back(wait(1.2));
    append(steps, comeHome());
    return steps;
});

}  // namespace
