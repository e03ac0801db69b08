// The spider game: in through the spider house, insects in the web, a catch with its word box,
// the rain with the closed sign, then home again.
#include "tour/TourScript.h"

namespace {

using namespace tour;

tour::Section spider(550, "spider", [] {
    std::vector<Step> steps{
        tap(640, 320),  // the home screen's big button
        wait(3.5),      // fade, loading backdrop, the level map
    };
    // Along the map to the spider house (content x 3180..3480), held still before each lift.
    for (int drag = 0; drag < 3; ++drag) {
        const float dx = drag < 2 ? -950.0f : -1000.0f;
        steps.push_back(press(1150, 300));
        for (int i = 1; i <= 10; ++i) steps.push_back(move(1150 + dx * i / 10.0f, 300));
        steps.push_back(wait(0.1));
        steps.push_back(release(1150 + dx, 300));
    }
    steps.push_back(wait(0.3));
    steps.push_back(tap(430, 300));  // the spider house
    steps.push_back(wait(2.6));      // fade and loading backdrop
    steps.push_back(wait(9.0));      // the boy's intro, then insects fly in
    steps.push_back(shot("spider-web-insects"));
    // Taps across the web: whatever insect is under a finger is caught (or escapes).
    for (float y = 120; y <= 660; y += 90)
        for (float x = 200; x <= 880; x += 85) steps.push_back(tap(x, y));
    steps.push_back(shot("spider-catch-word"));
    steps.push_back(wait(4.0));       // the boy eats
    steps.push_back(tap(1218, 722));  // rain
    steps.push_back(wait(2.7));
    steps.push_back(shot("spider-rain"));
    steps.push_back(tap(1218, 722));  // sun again
    steps.push_back(wait(2.0));
    steps.push_back(tap(83, 696));  // home button: the level map
    steps.push_back(wait(2.7));
    steps.push_back(tap(77, 691));  // the map's home button: the home screen
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
