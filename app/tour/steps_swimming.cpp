// The swimming pool: in through its house on the map, the pool, a cabin opening on its scene,
// a word board in Chinese (the default) and, after the host switches "gameLanguage" to English,
// in English; then home again.
#include "tour/TourScript.h"

namespace {

using namespace tour;

// One finger drag of `dx` points across the map, held still before it lifts.
void dragBy(std::vector<Step>& steps, float dx) {
    const float fromX = dx < 0 ? 1150.0f : 130.0f, y = 300.0f;
    steps.push_back(press(fromX, y));
    for (int i = 1; i <= 10; ++i) steps.push_back(move(fromX + dx * static_cast<float>(i) / 10, y));
    steps.push_back(wait(0.1));
    steps.push_back(release(fromX + dx, y));
}

// The map opens at its start (its home button clears the saved offset); the pool's house sits at
// content x 1950, on screen at x 550 after two drags to the left.
tour::Section swimming(560, "swimming", [] {
    std::vector<Step> steps{
        seed(185), tap(640, 320),  // the home screen's big button
        wait(3.5),                 // fade, loading backdrop, the level map
    };
    dragBy(steps, -700);
    dragBy(steps, -700);
    const std::vector<Step> rest{
        wait(0.3),
        tap(550, 500),  // the pool's house
        wait(2.6),      // fade and loading backdrop
        wait(1.0),
        shot("pool"),
        tap(402, 690),  // the first cabin door
        wait(1.0),
        shot("pool-cabin-open"),
        wait(3.0),
        tap(480, 470),  // the elephant: its board, then bubbles or a water spout
        wait(0.5),
        shot("pool-board-chinese"),
        wait(4.1),  // its act: the bubbles or the spout come 4.3 s after the tap
        shot("pool-elephant-act"),
        wait(2.1),
        tap(83, 696),  // home button: the level map, at the pool's house
        wait(2.7),
        setting("gameLanguage", 1),  // the host switches the boards to English
        tap(550, 500),
        wait(3.6),
        tap(480, 470),
        wait(0.5),
        shot("pool-board-english"),
        wait(2.0),
        setting("gameLanguage", 0),
        tap(83, 696),
        wait(2.7),
        tap(77, 691),  // the map's home button: the home screen
        wait(2.7),
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
});

}  // namespace
