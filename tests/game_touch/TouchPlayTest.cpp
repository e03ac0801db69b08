// Every game's main action played on a touch screen: each gesture by a new finger of the
// platform, numbered as a touch screen numbers them (never 0, never twice), so the touch ids
// are the ones the runners' mapping gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Game/dressup/changeClothesLayer.h"
#include "Game/icecream/ZQIcecream_JuiceLayer.h"
#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s188supermarket/ObjSprite.h"
#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderGame.h"
#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace {

using harness::Finger;
using harness::Scenario;
using stage::Vec2;

// A touch screen's next finger: platforms count their fingers on from wherever they are.
class Fingers {
  public:
    Finger next() { return Finger{number_ += 7}; }

  private:
    int number_ = 1000;
};

struct Game {
    const char* name;
    std::function<stage::Ptr<stage::Scene>()> scene;
    std::vector<uint32_t> script;  // random draws queued before the scene starts
    double settle;                 // seconds until the game takes touches
    // Plays the main action; a failure says what did not happen.
    std::function<void(Scenario&, Fingers&)> play;
};

void dressUp(Scenario& s, Fingers& f) {
    auto* game = s.first<changeClothesLayer>();
    const Vec2 glasses = game->getChildByTag(61)->getPosition();
    s.drag(glasses, Vec2(895, 366), 6, f.next());
    s.advance(0.4);
    EXPECT_EQ(game->worn(dressup::Place::Glasses), 61) << "the glasses are not worn";
}

void swim(Scenario& s, Fingers& f) {
    auto* game = s.first<CZQSCSwimming>();
    stage::Sprite* duck = game->pool(swimming::kDuck);
    duck->stopAllActions();
    duck->setPosition(Vec2(650, 330));
    const Finger finger = f.next();
    s.press(650, 330, finger);
    s.advance(0.2);
    EXPECT_FLOAT_EQ(duck->getPositionY(), 330 - 56) << "the duck did not dive";
    s.release(650, 330, finger);
    EXPECT_TRUE(s.playedEffect(swimming::kQuack)) << "the duck did not come up";
}

void serveIceCream(Scenario& s, Fingers& f) {
    s.tap(Vec2(954, 529), f.next());  // the ice-cream sign
    EXPECT_EQ(s.first<ZQIcecream_JuiceLayer>()->getCustomerCount(), 1) << "no treat chosen";
}

void catchInsect(Scenario& s, Fingers& f) {
    auto* game = s.first<SKSpiderGame>();
    ASSERT_EQ(game->getFlyingInsects().size(), 1u);
    s.scriptRandom({9000, 154});  // a catch, not an escape
    s.tap(Scenario::worldPosition(game->getFlyingInsects().front().get()), f.next());
    EXPECT_EQ(game->getCaughtInsects().size(), 1u) << "the insect was not caught";
}

void shop(Scenario& s, Fingers& f) {
    auto* game = s.first<Marvo_ShoppingLayer>();
    // Every item in view, dragged from the middle of its box to the cart.
    std::vector<Vec2> items;
    for (const auto& item : game->getShelfItems()) {
        const Vec2 at = game->getNearBackdrop()->convertToWorldSpace(item->getPosition());
        if (item->isVisible() && at.x > 60 && at.x < 1220) items.push_back(at);
    }
    int picks = 0;
    for (const Vec2& at : items) {
        const Finger finger = f.next();
        s.press(at.x, at.y, finger);
        picks += game->isDragging();
        s.move(560, 230, finger);
        s.release(560, 230, finger);
        s.advance(0.5);
    }
    const Finger finger = f.next();
    s.press(1130, 160, finger);  // the forward arrow
    const bool walked = game->isWalkingForward();
    s.release(1130, 160, finger);
    std::printf("supermarket by touch: %d picks by %zu drags, %s by the arrow\n", picks,
                items.size(), walked ? "a walk" : "no walk");
    EXPECT_GT(picks, 0) << "no pick by " << items.size() << " drags";
    EXPECT_TRUE(walked) << "no walk";
}

void searchTheSand(Scenario& s, Fingers& f) {
    ZQToolSprite* tool = s.first<ZQSandBeach>()->getToolSprite();
    const Vec2 rest = tool->getPosition();
    const Finger finger = f.next();
    s.press(rest.x, rest.y, finger);
    s.move(rest.x - 300, rest.y + 100, finger);
    EXPECT_NE(tool->getPosition(), rest) << "the detector did not follow the finger";
    s.release(rest.x - 300, rest.y + 100, finger);
}

// The launch of one mosquito to (600, 300), where it waits to be caught.
const std::vector<uint32_t> kInsectTo600x300 = {0, 0, 300, 449, 239, 600, 300, 600, 300, 4};

const Game kGames[] = {
    {"dress-up", [] { return changeClothesLayer::scene(); }, {}, 0, dressUp},
    {"swimming pool", [] { return CZQSCSwimming::scene(); }, {0, 0}, 0, swim},
    {"ice-cream shop", [] { return ZQIcecream_JuiceLayer::scene(); }, {}, 6.05, serveIceCream},
    {"spider", [] { return SKSpiderGame::scene(); }, kInsectTo600x300, 5.2, catchInsect},
    {"supermarket", [] { return Marvo_ShoppingLayer::scene(); }, {}, 4.5, shop},
    {"beach", [] { return ZQSandBeach::scene(); }, std::vector<uint32_t>(11, 0), 12.0,
     searchTheSand},
};

TEST(ByTouch, EveryGamesMainActionWorksWithTheTouchIdsOfTheMapping) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        Scenario s;
        ASSERT_TRUE(s.canDraw()) << "the supermarket's picking tests pixels";
        if (!game.script.empty()) s.scriptRandom(game.script);
        s.run(game.scene());
        s.advance(game.settle);
        Fingers fingers;
        game.play(s, fingers);
    }
}

}  // namespace
