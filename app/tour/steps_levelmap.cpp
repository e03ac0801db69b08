// The level map: the greeting at the start, a slow scroll along the whole map with screenshots at
// its start, middle, beach house and end, then the home button back to the home screen.
#include "tour/TourScript.h"

namespace {

using namespace tour;

// One finger drag of `dx` points across the middle of the screen, held still before it lifts so
// that the map stops where the finger did.
void dragBy(std::vector<Step>& steps, float dx) {
    const float fromX = dx < 0 ? 1150.0f : 130.0f, y = 300.0f;
    steps.push_back(press(fromX, y));
    for (int i = 1; i <= 10; ++i) steps.push_back(move(fromX + dx * static_cast<float>(i) / 10, y));
    steps.push_back(wait(0.1));
    steps.push_back(release(fromX + dx, y));
}

tour::Section levelmap(200, "levelmap", [] {
    std::vector<Step> steps{
        tap(640, 320),  // the home screen's big button
        wait(3.0),      // 0.3 s, the fade, the loading backdrop
        wait(0.5),
        shot("map-start-greeting"),  // the lion's bubble, shown for 3 s
        wait(3.0),
    };
    dragBy(steps, -950);
    dragBy(steps, -950);
    steps.push_back(wait(0.3));
    steps.push_back(shot("map-middle"));  // offset -1900
    dragBy(steps, -1000);
    steps.push_back(wait(0.3));
    steps.push_back(shot("map-beach-house"));  // offset -2900
    dragBy(steps, -1000);
    dragBy(steps, -1000);  // past the end: held at -3930
    steps.push_back(wait(0.3));
    steps.push_back(shot("map-end"));
    steps.push_back(tap(77, 691));  // home button
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
