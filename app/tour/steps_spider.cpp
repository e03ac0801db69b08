// The spider game: in through the spider house, insects in the web, a catch with its word box,
// the rain with the closed sign, then home again.
#include "Game/spider/SKSpiderData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

tour::Section spider(550, "spider", [] {
    std::vector<Step> steps = openHouse(scenes::kSpider);
    steps.push_back(wait(9.0));  // the boy's intro, then insects fly in
    steps.push_back(shot("spider-web-insects"));
    // Taps across the web: whatever insect is under a finger is caught (or escapes).
    const float right = spider::kWebAreaX + spider::kWebAreaW;
    const float top = spider::kWebAreaY + spider::kWebAreaH;
    for (float y = spider::kWebAreaY + 60; y < top; y += 90)
        for (float x = spider::kWebAreaX + 50; x < right; x += 85) steps.push_back(tap(x, y));
    steps.push_back(shot("spider-catch-word"));
    steps.push_back(wait(4.0));                                  // the boy eats
    steps.push_back(tap(spider::kWeatherX, spider::kWeatherY));  // rain
    steps.push_back(wait(spider::kWeatherLockSeconds - 0.1));
    steps.push_back(shot("spider-rain"));
    steps.push_back(wait(0.2));
    steps.push_back(tap(spider::kWeatherX, spider::kWeatherY));  // sun again
    steps.push_back(wait(2.0));
    append(steps, comeHome());
    return steps;
});

}  // namespace
