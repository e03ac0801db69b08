// The ice-cream and juice shop: in through its house, the lion's order and the signs, a whole
// ice cream (cone, scoop places, scoops with their word, toppings, eating), the rain remark,
// then the rabbit's juice (fruits, the juicer, the cup filling, decorations, ok), then home.
#include "Game/icecream/IcecreamData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;
using namespace icecream;
using stage::Vec2;

void drag(std::vector<Step>& steps, Vec2 from, Vec2 to, const char* midShot = nullptr) {
    steps.push_back(press(from.x, from.y));
    for (int i = 1; i <= 6; ++i) {
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
        steps.push_back(move(at.x, at.y));
    }
    if (midShot) steps.push_back(shot(midShot));
    steps.push_back(release(to.x, to.y));
}

void tapAt(std::vector<Step>& steps, Vec2 p) {
    steps.push_back(tap(p.x, p.y));
}

tour::Section icecream(560, "icecream", [] {
    const Vec2 iceSign = kIceSignAt + kSignDrop, drinkSign = kDrinkSignAt + kSignDrop;
    const Vec2 aboveCone = kScoopArea.origin + Vec2(kScoopArea.size.width / 2, 80);
    const Vec2 juicer((kJuicerLeft + kJuicerRight) / 2, kJuicerBottom + 100);
    const Vec2 juicerButton = kJuicerButtonAt + kSlide;
    const Vec2* place = kCounterPlaces;

    std::vector<Step> steps{seed(186)};  // the same lines every time
    append(steps, openHouse(scenes::kIcecream));
    steps.push_back(wait(2.1));
    steps.push_back(shot("icecream-order"));  // the lion: "It's so hot!"
    steps.push_back(wait(3.9));
    steps.push_back(shot("icecream-signs"));
    tapAt(steps, iceSign);
    steps.push_back(wait(1.6));
    steps.push_back(shot("icecream-cones"));
    drag(steps, place[0], kConeHolder[0]);  // the waffle cone onto the stand
    steps.push_back(scriptRandom({0}));     // four scoop places
    steps.push_back(wait(2.4));
    steps.push_back(shot("icecream-scoop-places"));
    for (int i = 0; i < 4; ++i) {
        drag(steps, place[i], aboveCone, i == 0 ? "icecream-scoop-word" : nullptr);
        steps.push_back(wait(0.3));
    }
    tapAt(steps, kWeatherAt);  // rain: the lion remarks on it
    steps.push_back(wait(0.8));
    steps.push_back(shot("icecream-rain"));
    tapAt(steps, kWeatherAt);
    steps.push_back(wait(1.5));
    for (int i = 0; i < 4; ++i) {
        drag(steps, place[i], aboveCone);
        steps.push_back(wait(0.3));
    }
    steps.push_back(shot("icecream-done"));
    steps.push_back(wait(5.5));
    steps.push_back(shot("icecream-eating"));  // the closing line
    steps.push_back(wait(4.0));
    steps.push_back(shot("icecream-cheer"));
    // The rabbit comes for a juice.
    steps.push_back(wait(10.5));  // walking out, the next customer and the signs
    tapAt(steps, drinkSign);
    steps.push_back(wait(2.0));
    steps.push_back(shot("juice-juicer"));
    drag(steps, place[1], juicer, "juice-fruit-word");  // peach
    steps.push_back(wait(0.4));
    drag(steps, place[3], juicer);  // mango
    steps.push_back(wait(0.5));
    steps.push_back(shot("juice-fruits-in"));
    for (int press = 1; press <= kPresses; ++press) {
        tapAt(steps, juicerButton);
        steps.push_back(wait(1.0));
        if (press == 1) steps.push_back(shot("juice-blending"));
        steps.push_back(wait(1.2));
        if (press == 2) steps.push_back(shot("juice-half"));
    }
    steps.push_back(shot("juice-full"));
    steps.push_back(wait(3.8));
    steps.push_back(shot("juice-cups"));
    drag(steps, place[0], kCupAt);  // the tall glass onto the stand
    steps.push_back(wait(1.4));
    steps.push_back(shot("juice-pouring"));
    steps.push_back(wait(2.4));
    steps.push_back(shot("juice-decorations"));
    for (int i = 0; i < 4; ++i) drag(steps, place[i], kCupAt);  // straw, slice, side, ice
    steps.push_back(wait(2.4));
    steps.push_back(shot("juice-decorated"));
    tapAt(steps, kOkAt);
    steps.push_back(wait(5.0));
    steps.push_back(shot("juice-drinking"));
    append(steps, comeHome());
    return steps;
});

}  // namespace
