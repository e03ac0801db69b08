// The grown-ups' corner: the parents' button, the gate answered, the page with the play time of
// the tour's games, the boards switched to English and back, a quieter and a louder step, and
// Close back to the home screen.
#include "ZQMainLayer.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

tour::Section corner(950, "corner", [] {
    using namespace tour;
    return std::vector<Step>{
        tapHomeButton(ZQMainLayer::kTagParents),
        wait(0.3),
        answerGate(),
        wait(0.3),
        shot("corner"),
        hostTap("English"),
        hostTap("\u2212"),
        wait(0.2),
        shot("corner-english-quieter"),
        hostTap("+"),
        hostTap("Chinese"),
        hostTap("Close"),
        wait(0.5),
        shot("corner-closed"),
    };
});

}  // namespace
