// The supermarket: in through its house at the end of the map, one shopping list bought (the
// shelves, a pick with its word, the full cart, the goodbye), then home again.
#include "Game/s188supermarket/ShelfStock.h"
#include "Game/s188supermarket/ShoppingData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;
namespace sm = supermarket;

// The list this section shops: umbrella, watermelon, grapes, cap, sunglasses, hat.
const std::vector<int> kList = {11, 32, 37, 1, 2, 3};

// A point over the cart, inside its drop zone.
constexpr float kCartX = sm::kDropX + 110, kCartY = sm::kDropY + 80;
// Low on the forward arrow, clear of the swim rings above it.
constexpr float kWalkY = sm::kArrowY - 30;
// How far the shop slides from its start to its far end.
constexpr float kWalk = sm::kNearStartX - sm::kNearEndX;

// Picks the item at (x, y) and drags it onto the cart.
void bring(std::vector<Step>& steps, float x, float y) {
    steps.push_back(press(x, y));
    for (int i = 1; i <= 4; ++i)
        steps.push_back(move(x + (kCartX - x) * i / 4.0f, y + (kCartY - y) * i / 4.0f));
    steps.push_back(release(kCartX, kCartY));
    steps.push_back(wait(0.6));
}

tour::Section supermarket(560, "supermarket", [] {
    std::vector<Step> steps = openHouse(scenes::kSupermarket);
    steps.push_back(wait(1.0));  // the lion shows up; only the shop draws random values now
    steps.push_back(scriptRandom(sm::drawsListingFirst(kList, sm::kKindCount)));
    steps.push_back(wait(3.6));  // "Let's go shopping!", the list pops up
    steps.push_back(shot("supermarket-shelves"));

    // The top shelf (caps, sunglasses, hats: two of each of the first two kinds, one of the
    // third); the first is held up to show its word. Second copies are refused.
    steps.push_back(press(444, 556));
    steps.push_back(move(470, 500));
    steps.push_back(move(500, 440));
    steps.push_back(wait(0.2));
    steps.push_back(shot("supermarket-pick"));
    steps.push_back(move(kCartX, kCartY));
    steps.push_back(release(kCartX, kCartY));
    steps.push_back(wait(0.6));
    bring(steps, 539, 556);
    bring(steps, 666, 548);
    bring(steps, 783, 548);
    bring(steps, 886, 550);
    bring(steps, 827, 240);  // the umbrella

    // Along the shelves to the fruit at the far end.
    steps.push_back(press(sm::kForwardX, kWalkY));
    steps.push_back(wait(kWalk / sm::kStep / 60 + 0.4));
    steps.push_back(release(sm::kForwardX, kWalkY));
    steps.push_back(wait(0.8));
    bring(steps, 1785 - kWalk, 324);  // the watermelon
    bring(steps, 2195 - kWalk, 300);  // the grapes: the list is complete
    steps.push_back(wait(0.4));
    steps.push_back(shot("supermarket-full-cart"));
    steps.push_back(wait(1.5));
    steps.push_back(shot("supermarket-goodbye"));
    steps.push_back(wait(5.0));  // the cart rolls off, the shop scrolls back, a new trip
    append(steps, comeHome());
    return steps;
});

}  // namespace
