// The grown-ups' corner: the parents' button, the gate answered as a grown-up reads it, the page
// with the play time of the tour's games, the boards switched to English and back, a louder and
// a quieter step, and Close back to the home screen.
#include "ZQMainLayer.h"
#include "host/HostOverlay.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using desktop::GrownUpsCorner;
using desktop::HostOverlay;

HostOverlay* overlay() {
    return dynamic_cast<HostOverlay*>(stage::Director::getInstance()->getNotificationNode());
}

// A tap on the node the overlay shows now, found when the step is reached.
tour::Step tapOn(std::function<stage::Node*(HostOverlay*)> find, const char* what) {
    return tour::then([find, what] {
        HostOverlay* o = overlay();
        stage::Node* node = o ? find(o) : nullptr;
        if (!node) {
            stage::log("tour: no %s on the host's overlay", what);
            return std::vector<tour::Step>{};
        }
        const stage::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
        return std::vector<tour::Step>{tour::tap(p.x, p.y)};
    });
}

tour::Step tapCorner(int tag, const char* what) {
    return tapOn([tag](HostOverlay* o) { return o->corner() ? o->corner()->target(tag) : nullptr; },
                 what);
}

tour::Section corner(950, "corner", [] {
    using namespace tour;
    return std::vector<Step>{
        tapHomeButton(ZQMainLayer::kTagParents),
        wait(0.3),
        answerGate(),
        wait(0.3),
        shot("corner"),
        tapCorner(GrownUpsCorner::kTagEnglish, "English button"),
        tapCorner(GrownUpsCorner::kTagQuieter, "quieter button"),
        wait(0.2),
        shot("corner-english-quieter"),
        tapCorner(GrownUpsCorner::kTagLouder, "louder button"),
        tapCorner(GrownUpsCorner::kTagChinese, "Chinese button"),
        tapCorner(GrownUpsCorner::kTagClose, "Close button"),
        wait(0.5),
        shot("corner-closed"),
    };
});

}  // namespace
