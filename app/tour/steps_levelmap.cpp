// The level map: the greeting at the start, a slow scroll along the whole map with screenshots at
// its start, middle, beach house and end, then the home button back to the home screen.
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

tour::Section levelmap(200, "levelmap", [] {
    std::vector<Step> steps{
        tapHomeButton(ZQMainLayer::kTagBigButton),
        wait(3.0),  // 0.3 s, the fade, the loading backdrop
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
    steps.push_back(tap(marvomap::kHomeButtonX, marvomap::kHomeButtonY));
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
