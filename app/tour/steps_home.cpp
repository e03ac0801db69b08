// The home screen: the close question and its "No", the parents' gate (digits typed, a wrong
// number's lock, its close key), the big button's sparkle, the green fade, the loading backdrop,
// and back home from the level map.
#include "ZQMainLayer.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {
tour::Section home(100, "home", [] {
    using namespace tour;
    return std::vector<Step>{
        back(),
        wait(0.3),
        shot("home-close-question"),
        tap(790, 304),
        wait(0.5),
        shot("home-after-no"),  // "No": the game goes on
        tapHomeButton(ZQMainLayer::kTagParents),
        wait(0.3),
        shot("home-parents-gate"),  // the grown-ups' gate in front of the user centre
        hostTap("1"),
        hostTap("2"),
        wait(0.2),
        shot("home-gate-digits"),  // two of the three digits typed
        hostTap("3"),
        hostTap("OK"),
        wait(1.2),
        shot("home-gate-locked"),  // a wrong number: a new one, and the keys wait a few seconds
        hostTap("Close"),
        wait(0.3),
        shot("home-gate-closed"),  // closed with nothing opened
        tapHomeButton(ZQMainLayer::kTagBigButton),
        wait(0.25),
        shot("home-big-button-sparkle"),
        wait(0.55),
        shot("home-fade-to-map"),  // halfway through the 1 s fade
        wait(0.9),
        shot("loading-backdrop"),  // the 1.5 s loading backdrop
        wait(1.6),
        shot("home-to-map"),
        back(),
        wait(2.7),
        shot("home-again"),
    };
});
}  // namespace
