// The dress-up game: in through the first house, the wardrobe, the lion dressed from five sets,
// a photo of him, then home again.
#include "tour/TourScript.h"

namespace {

using namespace tour;

// A finger drag from one design point to another, a few frames long.
void drag(std::vector<Step>& steps, float fromX, float fromY, float toX, float toY) {
    steps.push_back(press(fromX, fromY));
    for (int i = 1; i <= 8; ++i)
        steps.push_back(move(fromX + (toX - fromX) * i / 8.0f, fromY + (toY - fromY) * i / 8.0f));
    steps.push_back(release(toX, toY));
    steps.push_back(wait(0.5));
}

// The next-set arrow, then the wardrobe's turn.
void nextSet(std::vector<Step>& steps) {
    steps.push_back(tap(335, 45));
    steps.push_back(wait(0.7));
}

tour::Section dressup(300, "dressup", [] {
    std::vector<Step> steps{
        tap(640, 320),   // the home screen's big button
        wait(3.5),       // fade, loading backdrop, the level map
        tap(1090, 380),  // the first house
        wait(3.2),       // fade and loading backdrop
        shot("dressup-wardrobe"),
        wait(3.5),  // the lion says hello
    };
    drag(steps, 118, 540, 895, 366);  // sunglasses
    nextSet(steps);                   // beach things
    drag(steps, 292, 405, 700, 200);  // the umbrella into his hand
    nextSet(steps);                   // hats
    drag(steps, 302, 562, 900, 480);  // the sun hat
    steps.push_back(wait(2.0));
    nextSet(steps);                   // swimwear
    nextSet(steps);                   // tops
    drag(steps, 292, 420, 896, 230);  // the blue T-shirt
    nextSet(steps);                   // trousers
    drag(steps, 118, 420, 898, 160);  // grey trousers: a complete outfit
    nextSet(steps);                   // footwear
    drag(steps, 118, 420, 898, 130);  // red trainers
    steps.push_back(wait(1.0));
    steps.push_back(shot("dressup-dressed"));
    steps.push_back(wait(3.0));
    steps.push_back(tap(1190, 650));  // the camera
    steps.push_back(wait(0.8));
    steps.push_back(shot("dressup-photo"));
    steps.push_back(tap(640, 384));  // the photo flies away
    steps.push_back(wait(1.2));
    steps.push_back(tap(83, 696));  // home button: the level map
    steps.push_back(wait(2.7));
    steps.push_back(tap(77, 691));  // the map's home button: the home screen
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
