#pragma once

#include <vector>

#include "SKLoading.h"
#include "StandardFade.h"

#include "tour/TourRunner.h"
#include "tour/TourScript.h"

// Tour steps built from the game's own constants: the ways between the home screen and the
// games, and the check that every section comes back home.
namespace tour {

// A scene switch through the loading screen, with a few frames to settle.
constexpr double kSwitchSeconds = StandardFade::kSeconds + SKLoading::kBackdropSeconds + 0.2;

// From the home screen into the game behind the level map's house for `sceneNumber`
// (scenes::kSpider, ...): the big button, the map, drags until the house is in view, a tap on
// it, the fade and the loading backdrop. The game has just started when the steps end.
std::vector<Step> openHouse(int sceneNumber);
// From a map game back to the home screen: the game's home button, the level map, the map's
// home button.
std::vector<Step> comeHome();
// The home screen's big button, and the level map on stage.
std::vector<Step> openMap();
// The level map's home button, and the home screen on stage.
std::vector<Step> leaveMap();

// One finger drag of `dx` points along the middle of the screen, held still before it lifts so
// that the map stops where the finger did.
void dragBy(std::vector<Step>& steps, float dx);
// The home screen's button with this tag (ZQMainLayer::kTagBigButton, ...), tapped.
Step tapHomeButton(int tag);

// True when the home screen is on stage with no scene switch pending.
bool onHomeScreen();
// Plays the sections in order; after each one that does not end on the home screen it logs the
// section's name, puts the home screen back for the next one and makes the result false.
bool runSections(TourRunner& walk, EventLog& events, const std::vector<const Section*>& sections);

}  // namespace tour
