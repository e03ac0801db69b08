#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/icecream/ZQIcecream_JuiceLayer.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace icetest {

using harness::Scenario;
using stage::Vec2;

// Where things are once the signs have landed and the counter shows a page.
constexpr Vec2 kIceSign{954, 529}, kDrinkSign{954, 394}, kAnimal{176, 450};
constexpr Vec2 kWeather{1226, 722};
constexpr Vec2 kPlaces[] = {{155, 132}, {451, 132}, {744, 132}, {1037, 134}};
constexpr Vec2 kCone{775, 401}, kAboveCone{820, 560}, kJuicer{737, 500}, kCup{806, 486};
constexpr Vec2 kJuicerButton{743, 337}, kOk{957, 351};
// The signs land 6 s after a customer starts.
constexpr double kSignsLanded = 6.05;

class IcecreamTest : public ::testing::Test {
  protected:
    void open() {
        s.run(ZQIcecream_JuiceLayer::scene());
        game = s.first<ZQIcecream_JuiceLayer>();
        ASSERT_NE(game, nullptr);
    }
    // From the start of a customer to the landed signs, then the right one.
    void chooseRightSign() {
        s.advance(kSignsLanded);
        ASSERT_TRUE(game->getChoiceOpen());
        s.tap(game->getWantsJuice() == 1 ? kDrinkSign : kIceSign);
        ASSERT_FALSE(game->getChoiceOpen());
        s.advance(1.2);  // the sign's nod, the first counter page bouncing in
    }
    void dragTo(Vec2 from, Vec2 to) { s.drag(from, to, 6); }
    // A whole ice cream: cone 1, `layout - 1` scripted as the scoop layout, scoop 1 on every
    // place, topping 1 on every scoop. Ends when the treat is handed over.
    void makeIceCream(int layout, int cone = 0) {
        dragTo(kPlaces[cone], kCone);
        s.scriptRandom({static_cast<uint32_t>(layout - 1)});
        s.advance(2.4);  // 0.2 + 1 + 0.55 s, then the scoops bounce in
        const size_t places = game->emptySlotCount();
        for (size_t i = 0; i < places; ++i) {
            dragTo(kPlaces[0], kAboveCone);
            s.advance(0.3);
        }
        s.advance(2.4);
        for (size_t i = 0; i < places; ++i) {
            dragTo(kPlaces[0], kAboveCone);
            s.advance(0.3);
        }
        s.advance(1.8);
    }
    // Fruits (by counter place 0..3: watermelon, peach, blueberry, mango) into the juicer.
    void addFruits(const std::vector<int>& places) {
        for (int place : places) {
            dragTo(kPlaces[place], kJuicer);
            s.advance(0.4);
        }
    }
    // Presses of the juicer button, each when it is ready again (or after 10 s).
    void pressJuicer(int presses = 4) {
        for (int press = 0; press < presses; ++press) {
            for (int i = 0; i < 600 && !game->getButtonReady(); ++i) s.frames(1);
            s.tap(kJuicerButton);
            s.advance(0.1);
        }
    }
    size_t count(const std::string& effect) const {
        size_t n = 0;
        for (const std::string& e : s.effectsPlayed()) n += e == effect;
        return n;
    }
    bool shows(const stage::Sprite* sprite, const std::string& frame) const {
        return sprite && sprite->isFrameDisplayed(
                             stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Children of the product batch with this tag.
    std::vector<stage::Node*> products(int tag) const {
        std::vector<stage::Node*> found;
        for (const auto& child : game->getProductBatch()->getChildren())
            if (child->getTag() == tag) found.push_back(child.get());
        return found;
    }

    Scenario s;
    ZQIcecream_JuiceLayer* game = nullptr;
};

}  // namespace icetest
