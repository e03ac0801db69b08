/*
 * Builds the step lists that travel between the home screen and the map games, and plays sections
 * one after another. Where a house is on the level map is not known when a list is built, so that
 * work sits in then() steps, which search the running stage once the tour reaches them. A failed
 * search logs a line and yields no steps; the walk carries on, and runSections checks where it
 * ended.
 */
#include "tour/Journeys.h"

#include <cmath>
#include <string>

#include "GameBaseLayer.h"
#include "SKLoading.h"
#include "StandardFade.h"
#include "ZQMainLayer.h"
#include "ZQMainLayerData.h"
#include "ZQMarvoChooseLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "stage/stage.h"

namespace tour {
namespace {

// The longest drag that stays on the screen, and where drags run.
constexpr float kDragMax = 900, kDragY = 300, kDragRightX = 1150, kDragLeftX = 130;
// A house this close to the middle needs no drag.
constexpr float kCentreSlack = 250;

// Looks at the scene's direct children, not deeper, and returns the first of type T. Null when no
// scene is running or no child matches.
template <class T>
T* layerOnStage() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    return nullptr;
}

// 0 stands for "no such house"; openHouse relies on that to log the problem.
int houseTagOf(int sceneNumber) {
    for (const marvomap::House& house : marvomap::kHouses)
        if (house.scene == sceneNumber) return house.tag;
    return 0;
}

// The house's centre on the screen; false when the level map or the house is not there.
bool houseOnScreen(int tag, stage::Vec2& at) {
    auto* map = layerOnStage<ZQMarvoChooseLayer>();
    if (!map) {
        stage::log("tour: no level map on stage to find house %d", tag);
        return false;
    }
    for (stage::Sprite* house : map->getHouses())
        if (house->getTag() == tag) {
            // The zero vector relative to the anchor is the anchor point itself, in world
            // coordinates, so the map's current scroll is included.
            at = house->convertToWorldSpaceAR(stage::Vec2());
            return true;
        }
    stage::log("tour: the level map has no house %d", tag);
    return false;
}

std::vector<Step> dragsToHouse(int tag) {
    std::vector<Step> steps;
    stage::Vec2 at;
    if (!houseOnScreen(tag, at)) return steps;
    const float need = 640 - at.x;
    if (std::fabs(need) < kCentreSlack) return steps;
    // Splits the distance into equal drags no longer than kDragMax. A house at x = 2000 needs
    // -1360, which becomes two drags of -680; one at x = 800 needs -160 and was left alone above.
    const int drags = static_cast<int>(std::ceil(std::fabs(need) / kDragMax));
    for (int i = 0; i < drags; ++i) dragBy(steps, need / static_cast<float>(drags));
    return steps;
}

std::vector<Step> tapHouse(int tag) {
    stage::Vec2 at;
    if (!houseOnScreen(tag, at)) return {};
    return {tap(at.x, at.y)};
}

}  // namespace

void dragBy(std::vector<Step>& steps, float dx) {
    // Starts at the side opposite to the movement, so the longest drag fits: 1150 down to 250, or
    // 130 up to 1030.
    const float fromX = dx < 0 ? kDragRightX : kDragLeftX;
    steps.push_back(press(fromX, kDragY));
    for (int i = 1; i <= 10; ++i)
        steps.push_back(move(fromX + dx * static_cast<float>(i) / 10, kDragY));
    steps.push_back(wait(0.1));
    steps.push_back(release(fromX + dx, kDragY));
}

Step tapHomeButton(int tag) {
    const homescreen::ButtonRow& row = homescreen::button(tag);
    return tap(row.x, row.y);
}

std::vector<Step> openHouse(int sceneNumber) {
    const int tag = houseTagOf(sceneNumber);
    if (tag == 0) stage::log("tour: no house on the level map opens scene number %d", sceneNumber);
    std::vector<Step> steps = openMap();
    // The tap is a then() of its own because the drags move the house: its position has to be read
    // again after they have played and the map has settled.
    append(steps, {
                      then([tag] { return dragsToHouse(tag); }),
                      wait(0.3),
                      then([tag] { return tapHouse(tag); }),
                      wait(kSwitchSeconds),
                  });
    return steps;
}

std::vector<Step> comeHome() {
    std::vector<Step> steps = {tap(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY),
                               wait(kSwitchSeconds)};
    append(steps, leaveMap());
    return steps;
}

std::vector<Step> openMap() {
    return {tapHomeButton(ZQMainLayer::kTagBigButton),
            wait(homescreen::kBigButtonDelay + kSwitchSeconds)};
}

std::vector<Step> leaveMap() {
    return {tap(marvomap::kHomeButtonX, marvomap::kHomeButtonY), wait(kSwitchSeconds)};
}

// During a switch the running scene can still be the old one, so a pending next scene counts as
// not being home.
bool onHomeScreen() {
    stage::Director* director = stage::Director::getInstance();
    return !director->getNextScene() && layerOnStage<ZQMainLayer>() != nullptr;
}

bool runSections(TourRunner& walk, EventLog& events, const std::vector<const Section*>& sections) {
    bool ok = true;
    for (const Section* section : sections) {
        stage::Director* director = stage::Director::getInstance();
        if (director->isEnded()) break;
        events.add("section", section->name());
        walk.run(section->steps());
        if (onHomeScreen()) continue;
        ok = false;
        events.add("section", section->name() + " did not end on the home screen");
        stage::log("tour: section \"%s\" did not end on the home screen", section->name().c_str());
        // The next section starts from the home screen whatever this one left behind.
        director->replaceScene(ZQMainLayer::scene(true));
        // The replacement needs frames to take effect; these 12 let the home screen come on stage
        // before the next section starts.
        walk.run({wait(0.2)});
    }
    return ok;
}

}  // namespace tour
