// The promotion board with icons from a promotion server on loopback (the tour's own, or the one
// --promo names): a new home screen's board comes down with a downloaded icon, the next trip
// brings the next one, and a tap on it brings up the grown-ups' gate.
#include <chrono>
#include <thread>

#include "ZQHttpSingleton.h"
#include "ZQMainLayer.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

// Frames of the tour run much faster than the clock, so the catalogue and icons are fetched
// here in real time (their handlers run from the director's queue, on this thread) before
// the steps begin; the screenshots then do not depend on how fast the downloads were.
void fetchIcons() {
    using namespace std::chrono;
    ZQHttpSingleton* http = ZQHttpSingleton::getInstance();
    http->downloadTheIcons();
    const auto deadline = steady_clock::now() + seconds(10);
    while (http->isBusy() && steady_clock::now() < deadline) {
        stage::Director::getInstance()->getMainQueue().drain();
        std::this_thread::sleep_for(milliseconds(2));
    }
    if (http->getIconsArray().empty()) stage::log("tour: no promotion icons were downloaded");
}

tour::Section promotion(150, "promo", [] {
    using namespace tour;
    fetchIcons();
    return std::vector<Step>{
        tapHomeButton(ZQMainLayer::kTagBigButton),
        wait(3.4),  // the level map
        back(),
        wait(3.8),  // a new home screen; its board came down with the first downloaded icon
        shot("promo-board-downloaded-icon"),
        wait(17.2),  // up after 16 s, down again with the next icon
        shot("promo-board-next-icon"),
        tap(98, 729),
        wait(0.4),
        shot("promo-board-gate"),  // the grown-ups' gate before the page of other apps
        back(),                    // the back key closes it with nothing opened
        wait(0.3),
    };
});

}  // namespace
