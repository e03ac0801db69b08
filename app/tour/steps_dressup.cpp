// The dress-up game: in through its house, the wardrobe, the lion dressed from five sets, a
// photo of him, then home again.
#include "Game/dressup/DressupData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

// Wardrobe places of the things the tour puts on (the layout file's), and the arrow and camera.
constexpr float kNextX = 335, kNextY = 45;
constexpr float kCameraX = 1190, kCameraY = 650;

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
    steps.push_back(tap(kNextX, kNextY));
    steps.push_back(wait(dressup::kTurnLockSeconds + 0.2));
}

tour::Section dressup(300, "dressup", [] {
    std::vector<Step> steps = openHouse(scenes::kDressUp);
    steps.push_back(wait(0.5));
    steps.push_back(shot("dressup-wardrobe"));
    steps.push_back(wait(3.5));       // the lion says hello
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
    steps.push_back(tap(kCameraX, kCameraY));
    steps.push_back(wait(0.8));
    steps.push_back(shot("dressup-photo"));
    steps.push_back(tap(640, 384));  // the photo flies away
    steps.push_back(wait(1.2));
    append(steps, comeHome());
    return steps;
});

}  // namespace
