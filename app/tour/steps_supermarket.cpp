// The supermarket: in through its house at the end of the map, one shopping list bought (the
// shelves, a pick with its word, the full cart, the goodbye), then home again.
#include <cstdint>

#include "tour/TourScript.h"

namespace {

using namespace tour;

// The list this section shops: umbrella, watermelon, grapes, cap, sunglasses, hat.
constexpr int kList[] = {11, 32, 37, 1, 2, 3};

// The 39 draws that make the game's shuffle of the kinds 1..39 start with kList.
std::vector<uint32_t> listDraws() {
    std::vector<int> kinds;
    for (int k = 1; k <= 39; ++k) kinds.push_back(k);
    std::vector<uint32_t> draws;
    for (size_t i = 0; i < kinds.size(); ++i) {
        size_t j = i;
        if (i < std::size(kList))
            while (kinds[j] != kList[i]) ++j;
        draws.push_back(static_cast<uint32_t>(j - i));
        std::swap(kinds[i], kinds[j]);
    }
    return draws;
}

constexpr float kCartX = 560, kCartY = 230;

// Picks the item at (x, y) and drags it onto the cart.
void bring(std::vector<Step>& steps, float x, float y) {
    steps.push_back(press(x, y));
    for (int i = 1; i <= 4; ++i)
        steps.push_back(move(x + (kCartX - x) * i / 4.0f, y + (kCartY - y) * i / 4.0f));
    steps.push_back(release(kCartX, kCartY));
    steps.push_back(wait(0.6));
}

tour::Section supermarket(560, "supermarket", [] {
    std::vector<Step> steps{
        tap(640, 320),  // the home screen's big button
        wait(3.5),      // fade, loading backdrop, the level map
    };
    // To the end of the map, where the supermarket stands (content x 4500..4800).
    for (int drag = 0; drag < 4; ++drag) {
        steps.push_back(press(1150, 300));
        for (int i = 1; i <= 10; ++i) steps.push_back(move(1150 - 100.0f * i, 300));
        steps.push_back(wait(0.1));
        steps.push_back(release(150, 300));
    }
    steps.push_back(wait(0.3));
    steps.push_back(tap(720, 300));  // the supermarket
    steps.push_back(wait(3.5));      // fade, loading backdrop, the lion shows up
    steps.push_back(scriptRandom(listDraws()));
    steps.push_back(wait(3.6));  // "Let's go shopping!", the list pops up
    steps.push_back(shot("supermarket-shelves"));

    // The top shelf: caps, sunglasses and hats; the first one is held up to show its word.
    steps.push_back(press(444, 556));
    steps.push_back(move(470, 500));
    steps.push_back(move(500, 440));
    steps.push_back(wait(0.2));
    steps.push_back(shot("supermarket-pick"));
    steps.push_back(move(kCartX, kCartY));
    steps.push_back(release(kCartX, kCartY));
    steps.push_back(wait(0.6));
    for (float x : {539.0f, 666.0f, 783.0f}) bring(steps, x, x < 600 ? 556 : 548);
    bring(steps, 886, 550);
    bring(steps, 827, 240);  // the umbrella

    // Along the shelves to the fruit at the far end (the shop slides 1190 to the left).
    steps.push_back(press(1130, 160));
    steps.push_back(wait(5.3));
    steps.push_back(release(1130, 160));
    steps.push_back(wait(0.8));
    bring(steps, 1785 - 1190, 324);  // the watermelon
    bring(steps, 2195 - 1190, 300);  // the grapes: the list is complete
    steps.push_back(wait(0.4));
    steps.push_back(shot("supermarket-full-cart"));
    steps.push_back(wait(1.5));
    steps.push_back(shot("supermarket-goodbye"));
    steps.push_back(wait(5.0));     // the cart rolls off, the shop scrolls back, a new trip
    steps.push_back(tap(83, 696));  // home button: the level map
    steps.push_back(wait(2.7));
    steps.push_back(tap(77, 691));  // the map's home button: the home screen
    steps.push_back(wait(2.7));
    return steps;
});

}  // namespace
