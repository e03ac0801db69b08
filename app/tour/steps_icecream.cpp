// The ice-cream and juice shop: in through house 103, the lion's order and the signs, a whole
// ice cream (cone, scoop places, scoops with their word, toppings, eating), the rain remark,
// then the rabbit's juice (fruits, the juicer, the cup filling, decorations, ok), then home.
#include "tour/TourScript.h"

namespace {

using namespace tour;

void drag(std::vector<Step>& steps, float fromX, float fromY, float toX, float toY,
          const char* midShot = nullptr) {
    steps.push_back(press(fromX, fromY));
    for (int i = 1; i <= 6; ++i)
        steps.push_back(move(fromX + (toX - fromX) * i / 6.0f, fromY + (toY - fromY) * i / 6.0f));
    if (midShot) steps.push_back(shot(midShot));
    steps.push_back(release(toX, toY));
}

tour::Section icecream(560, "icecream", [] {
    const float placeX[] = {155, 451, 744, 1037};
    std::vector<Step> steps{
        tap(640, 320),  // the home screen's big button
        wait(3.5),      // fade, loading backdrop, the level map
    };
    // Along the map to house 103 (content x 2700), held still before each lift.
    for (int i = 0; i < 2; ++i) {
        steps.push_back(press(1150, 300));
        for (int m = 1; m <= 10; ++m) steps.push_back(move(1150 - 95.0f * m, 300));
        steps.push_back(wait(0.1));
        steps.push_back(release(200, 300));
    }
    steps.push_back(wait(0.3));
    steps.push_back(seed(186));      // the same scoop places and lines every time
    steps.push_back(tap(800, 450));  // the ice-cream house
    steps.push_back(wait(2.6));      // fade and loading backdrop
    steps.push_back(wait(2.6));
    steps.push_back(shot("icecream-order"));  // the lion: "It's so hot!"
    steps.push_back(wait(3.6));
    steps.push_back(shot("icecream-signs"));
    steps.push_back(tap(954, 529));  // the ice-cream sign
    steps.push_back(wait(1.6));
    steps.push_back(shot("icecream-cones"));
    drag(steps, 155, 132, 775, 401);     // the waffle cone onto the stand
    steps.push_back(scriptRandom({0}));  // four scoop places
    steps.push_back(wait(2.4));
    steps.push_back(shot("icecream-scoop-places"));
    for (int i = 0; i < 4; ++i) {
        drag(steps, placeX[i], 132, 820, 560, i == 0 ? "icecream-scoop-word" : nullptr);
        steps.push_back(wait(0.3));
    }
    steps.push_back(tap(1226, 722));  // rain: the lion remarks on it
    steps.push_back(wait(0.8));
    steps.push_back(shot("icecream-rain"));
    steps.push_back(tap(1226, 722));
    steps.push_back(wait(1.5));
    for (int i = 0; i < 4; ++i) {
        drag(steps, placeX[i], 132, 820, 560);
        steps.push_back(wait(0.3));
    }
    steps.push_back(shot("icecream-done"));
    steps.push_back(wait(5.5));
    steps.push_back(shot("icecream-eating"));  // the closing line
    steps.push_back(wait(4.0));
    steps.push_back(shot("icecream-cheer"));
    // The rabbit comes for a juice.
    steps.push_back(wait(8.6));
    steps.push_back(tap(954, 394));  // the cold-drink sign
    steps.push_back(wait(2.0));
    steps.push_back(shot("juice-juicer"));
    drag(steps, 451, 132, 737, 500, "juice-fruit-word");  // peach
    steps.push_back(wait(0.4));
    drag(steps, 1037, 134, 737, 500);  // mango
    steps.push_back(wait(0.5));
    steps.push_back(shot("juice-fruits-in"));
    for (int press = 1; press <= 4; ++press) {
        steps.push_back(tap(743, 337));
        steps.push_back(wait(1.0));
        if (press == 1) steps.push_back(shot("juice-blending"));
        steps.push_back(wait(1.2));
        if (press == 2) steps.push_back(shot("juice-half"));
    }
    steps.push_back(shot("juice-full"));
    steps.push_back(wait(3.8));
    steps.push_back(shot("juice-cups"));
    drag(steps, 155, 132, 806, 486);  // the tall glass onto the stand
    steps.push_back(wait(1.4));
    steps.push_back(shot("juice-pouring"));
    steps.push_back(wait(2.4));
    steps.push_back(shot("juice-decorations"));
    drag(steps, 155, 132, 806, 486);   // a straw
    drag(steps, 451, 122, 806, 486);   // a fruit slice
    drag(steps, 744, 122, 806, 486);   // a thing on the side
    drag(steps, 1037, 116, 806, 486);  // an ice cube
    steps.push_back(wait(2.4));
    steps.push_back(shot("juice-decorated"));
    steps.push_back(tap(957, 351));  // ok
    steps.push_back(wait(5.0));
    steps.push_back(shot("juice-drinking"));
    steps.push_back(tap(83, 696));  // home button: the level map
    steps.push_back(wait(2.7));
    steps.push_back(tap(77, 691));  // the map's home button: the home screen
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
