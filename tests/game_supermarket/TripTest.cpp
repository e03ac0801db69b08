// Scenario tests of a shopping trip: the list, right and wrong drops, completion and the reset.
#include <algorithm>
#include <set>

#include "HostEntryPoints.h"
#include "PersonalApi.h"
#include "SKLoading.h"
#include "ShoppingFixture.h"

using namespace shoppingtest;
using namespace supermarket;

namespace {

class TripTest : public ShoppingTest {
  protected:
    void SetUp() override { open({1, 9, 4, 25, 33, 12}); }
    stage::Node* tick(int kind) const {
        return game->getChildByTag(kTagBoard)->getChildByTag(kTagTickBase + kind);
    }
    bool lionShows(const char* frame) const {
        return game->getLion()->isFrameDisplayed(
            stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // Brings every kind still wanted into the cart, 3 s apart.
    void bringAll() {
        for (int k : std::vector<int>(game->getListKinds())) {
            bool wanted = false;
            for (const auto& sprite : game->getShoppingList()) wanted |= sprite->getTag() == k;
            if (!wanted) continue;
            ASSERT_TRUE(bring(k)) << k;
            if (!game->getShoppingList().empty()) s.advance(3.0);
        }
    }
};

TEST_F(TripTest, TheListShowsSixKindsWithHiddenTicksAndListScales) {
    EXPECT_EQ(game->getListKinds(), (std::vector<int>{1, 9, 4, 25, 33, 12}));
    ASSERT_EQ(game->getShoppingList().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const auto& sprite = game->getShoppingList()[i];
        EXPECT_EQ(sprite->getPosition(), Vec2(80 + 148 * static_cast<float>(i), 75));
        EXPECT_FLOAT_EQ(sprite->getScaleX(), kind(sprite->getTag()).listScale);
        EXPECT_EQ(tick(sprite->getTag())->getOpacity(), 0);
    }
    EXPECT_EQ(count(kPop), 6u);
    EXPECT_TRUE(s.playedEffect(kGoShopping));
    EXPECT_TRUE(s.playedEffect(kBegin));
}

TEST_F(TripTest, ARightDropHopsIntoTheCartAndTicksItsKind) {
    ObjSprite* picked = game->shelfItemOfKind(4);
    s.scriptRandom({30, 10, 0, 0});  // lands at (310, 90); then a 0.2-s hop in place
    ASSERT_TRUE(bring(4));
    EXPECT_TRUE(s.playedEffect(kRight));
    ASSERT_EQ(game->getCartContents().size(), 1u);
    ObjSprite* bought = game->getCartContents()[0].get();
    EXPECT_EQ(bought->getParent(), game->getCart());
    EXPECT_EQ(bought->getZOrder(), 1);
    EXPECT_NEAR(bought->getPositionX(), 320, 1);  // dropped in from (10, 40) above
    EXPECT_NEAR(bought->getPositionY(), 130, 10);
    EXPECT_FALSE(picked->isVisible());
    EXPECT_EQ(game->getTakenItems().size(), 1u);
    EXPECT_EQ(game->getShoppingList().size(), 5u);
    EXPECT_FALSE(game->getDraggedCopy()->isVisible());

    // A new pick before the tick: the dropped kind is still the one ticked.
    s.advance(0.3);
    ASSERT_TRUE(pickKind(1));
    s.advance(0.3);
    EXPECT_EQ(tick(4)->getOpacity(), 0);
    s.advance(0.3);
    EXPECT_EQ(tick(4)->getOpacity(), 255);
    EXPECT_EQ(tick(1)->getOpacity(), 0);
    EXPECT_EQ(bought->getPosition(), Vec2(310, 90));
    s.release(200, 600);
}

TEST_F(TripTest, WrongDropsGoBackToTheShelf) {
    struct Case {
        const char* what;
        int kind;
        Vec2 where;
    };
    // Kind 10 says "rain boots" like kind 9, which is on the list.
    const Case cases[] = {{"on the list, outside the cart", 9, Vec2(900, 500)},
                          {"not on the list", 2, kInCart},
                          {"the look-alike of a listed kind", 10, kInCart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.clearAudio();
        ObjSprite* item = game->shelfItemOfKind(c.kind);
        ASSERT_TRUE(bring(c.kind, c.where));
        EXPECT_TRUE(s.playedEffect(kWrong));
        EXPECT_FALSE(s.playedEffect(kRight));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(game->getPickedItem(), nullptr);
        EXPECT_TRUE(game->getCartContents().empty());
        EXPECT_EQ(game->getShoppingList().size(), 6u);
        // It shakes its head: its "no" frames in this order, 0.15 s each, then it stands.
        s.advance(0.075);
        for (int n : {1, 2, 3, 4, 4, 3, 2, 1, 4, 4, 4, 4}) {
            EXPECT_TRUE(lionShows(PersonalApi::frameName(kLionNoFrames.prefix, n).c_str())) << n;
            s.advance(0.15);
        }
        s.advance(0.125);
        EXPECT_TRUE(lionShows(kLionStanding));
    }

    // A second copy of a bought kind is wrong too.
    ASSERT_TRUE(bring(1));
    s.advance(3.0);
    ASSERT_NE(game->shelfItemOfKind(1), nullptr);
    s.clearAudio();
    ASSERT_TRUE(bring(1));
    EXPECT_TRUE(s.playedEffect(kWrong));
    EXPECT_EQ(game->getCartContents().size(), 1u);
}

TEST_F(TripTest, TheLionNodsOnlyWhenIdle) {
    ASSERT_TRUE(bring(4));
    s.advance(1.1);  // the hop, then 0.5 s: the nod
    EXPECT_GT(game->getLion()->numberOfRunningActions(), 0u);
    // A wrong drop while it nods: no head shake on top.
    ASSERT_TRUE(bring(2));
    s.advance(1.6);
    EXPECT_TRUE(lionShows(kLionStanding));
}

TEST_F(TripTest, AFullTripEndsWithGoodbyeAndResetsForTheNext) {
    bringAll();
    ASSERT_TRUE(game->getShoppingList().empty());
    // The last item hops in without the nod.
    s.advance(1.1);
    EXPECT_EQ(game->getLion()->numberOfRunningActions(), 0u);
    for (int k : game->getListKinds()) EXPECT_EQ(tick(k)->getOpacity(), 255) << k;
    EXPECT_FALSE(game->isTouchEnabled());
    EXPECT_EQ(game->getArrow(true)->numberOfRunningActions(), 0u);
    s.press(kForward.x, kForward.y);
    EXPECT_FALSE(game->isWalkingForward());
    s.release(kForward.x, kForward.y);

    s.advance(1.2);  // 0.7 + 1.5 s after the drop: goodbye
    EXPECT_TRUE(s.playedEffect(kBye));
    s.advance(1.9);
    EXPECT_TRUE(s.playedEffect(kEnd));
    s.advance(1.6);
    EXPECT_GT(game->getCart()->getPositionX(), 1500);  // rolled off with the lion and the items
    EXPECT_EQ(game->getCartContents().size(), 6u);

    // The reset: the cart is back and empty, every item on its shelf, the shop at its start.
    s.advance(1.2);
    EXPECT_TRUE(game->getCartContents().empty());
    EXPECT_TRUE(game->getTakenItems().empty());
    for (const auto& item : game->getShelfItems()) EXPECT_TRUE(item->isVisible()) << item->getTag();
    EXPECT_EQ(game->getCart()->getPosition(), Vec2(470, 228));
    EXPECT_EQ(game->getCart()->getOpacity(), 0);
    s.advance(1.0);
    EXPECT_EQ(game->getNearBackdrop()->getPosition(), Vec2(640, 450));
    EXPECT_EQ(game->getFarBackdrop()->getPosition(), Vec2(1878, 450));

    // The next trip draws a new list and turns touches on again.
    s.scriptRandom(listDraws({1, 2, 3, 39, 38, 37}));
    s.advance(kReady);
    EXPECT_EQ(game->getListKinds(), (std::vector<int>{1, 2, 3, 39, 38, 37}));
    EXPECT_EQ(game->getShoppingList().size(), 6u);
    EXPECT_EQ(tick(1)->getOpacity(), 0);
    EXPECT_TRUE(game->isTouchEnabled());
    EXPECT_EQ(game->getCart()->getOpacity(), 255);
}

TEST_F(TripTest, AnItemInHandWhenTheListCompletesGoesBackToItsShelf) {
    bringAll();
    ASSERT_TRUE(pickKind(2));
    ObjSprite* held = game->getPickedItem();
    s.advance(0.8);
    EXPECT_FALSE(game->isDragging());
    EXPECT_TRUE(held->isVisible());
    EXPECT_FALSE(game->getDraggedCopy()->isVisible());
}

TEST_F(TripTest, TheHomeButtonAndBackKeyLeadToTheMapAndReleaseTheShop) {
    s.back();
    s.advance(1.2);
    EXPECT_EQ(s.first<Marvo_ShoppingLayer>(), nullptr);
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s188thing0001.png"));
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));
}

}  // namespace

namespace {

// The ways in: its house on the level map through the loading screen, and the host's catalogue
// id through the bare level loader.
TEST(SupermarketEntry, ItsHouseOnTheMapAndCatalogueIdSixtyEightOpenTheShop) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    // The level map scrolled to its end, where the supermarket's house stands.
    stage::UserDefault::getInstance()->setFloatForKey("scrollviewOffset", -3930);
    s.run(SKLoading::scene(4));
    s.advance(1.6);
    s.tap(720, 300);
    s.advance(2.7);  // the fade, then the loading backdrop
    EXPECT_NE(s.first<Marvo_ShoppingLayer>(), nullptr);
    const std::vector<std::string> sent = s.analytics();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "game_SupermarketLayer:0"), sent.end());

    s.run(SKLoading::scene(2));
    s.advance(2.0);
    ASSERT_EQ(s.first<Marvo_ShoppingLayer>(), nullptr);
    s.deliver([] { nativeOpenLevel(68); });
    s.frames(3);
    EXPECT_NE(s.first<Marvo_ShoppingLayer>(), nullptr);
}

}  // namespace
