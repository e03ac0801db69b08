// Scenario tests of the supermarket: the shelves, walking and picking.
#include <set>

#include "Game/s188supermarket/ShelfStock.h"
#include "ShoppingFixture.h"

using namespace shoppingtest;
using namespace supermarket;

namespace {

// Drives the shop through simulated touches and clock steps, then reads the layer's state back to
// check stocking, walking, talking and picking. Tests that call open() with false start while the
// opening is still running; the others start where arrows and shelves already answer. Timed checks
// sample just before and just after a limit, and walking is judged by the near backdrop's x, which
// runs from 640 at the start to -550 at the far end. A finger stays down until its release, so
// gestures end with one before the next begins.
constexpr const char* kPickSound = "publicAudio/pubpickmarvvo.mp3";

// With the shuffle draws scripted, shelf indexes are fixed, so single items can be checked by
// number.
TEST_F(ShoppingTest, StocksEveryKindAndShufflesWithinGroupsOnly) {
    open({}, false);
    std::set<int> kinds;
    for (const auto& item : game->getShelfItems()) {
        kinds.insert(item->getTag());
        EXPECT_EQ(item->getParent(), game->getNearBackdrop());
        EXPECT_EQ(item->getOriPosition(), item->getPosition());
    }
    // 39 kinds fill 65 places, so 26 items are further copies of a kind that is already on the
    // shelves.
    EXPECT_EQ(kinds.size(), 39u);
    int people = 0;
    // The shoppers are found by the picture they show. isFrameDisplayed adds 1 for a match and 0
    // otherwise, so the sum also catches a picture placed twice.
    const auto peopleFrame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(kPeople);
    for (const auto& child : game->getNearBackdrop()->getChildren())
        if (auto* sprite = dynamic_cast<stage::Sprite*>(child.get()))
            people += sprite->isFrameDisplayed(peopleFrame);
    EXPECT_EQ(people, 1) << "the shoppers in the aisle";
    EXPECT_EQ(game->getShelfItems().size(), 65u);

    // Unshuffled: group A gives kind 1 two places, a clothes slot its kind's offset, the
    // leaning umbrella its turn and a fruit heap its draw order.
    const auto& items = game->getShelfItems();
    EXPECT_EQ(items[0]->getTag(), 1);
    EXPECT_EQ(items[1]->getPosition(), Vec2(539, 556));
    EXPECT_EQ(items[5]->getPosition(), Vec2(491, 389));  // kind 4 at (490, 439) + (1, -50)
    EXPECT_EQ(items[13]->getRotation(), -16);

    // A second shuffle draw of 1 swaps the first two kinds of a group.
    stage::Random::reset();  // drop the list's draws still queued
    s.scriptRandom({1, 0, 0});
    std::vector<ShelfPlace> shuffled = stockShelves();
    EXPECT_EQ(shuffled[0].kind, 2);
    EXPECT_EQ(shuffled[2].kind, 1);
    EXPECT_EQ(shuffled[2].x, 666);
}

// The shop is opened first so that its sheet is loaded: frame 39 can then be made while 40, one
// past the last kind, cannot. The failed call returns null and writes the log line that is read
// straight after it.
TEST_F(ShoppingTest, AnItemOfAFrameNotLoadedIsNoSpriteAndSaysWhy) {
    open({}, false);
    EXPECT_EQ(ObjSprite::createWithSpriteFrameName("s188thing0040.png"), nullptr);
    const std::vector<std::string> lines = stage::Log::lines();
    // Stops here on an empty log, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Invalid spriteFrameName: s188thing0040.png"), std::string::npos);
    auto made = ObjSprite::createWithSpriteFrameName(itemFrameName(39));
    ASSERT_NE(made, nullptr);
    // A new item starts with zero order and position. The place on the shelf comes later, from the
    // stocking, which the test above sees as equal original and current positions.
    EXPECT_EQ(made->getOriZorder(), 0);
    EXPECT_EQ(made->getOriPosition(), Vec2());
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{kMusic});
}

TEST_F(ShoppingTest, NothingIsHandledBeforeTheListIsShown) {
    open({1, 2, 3, 4, 5, 6}, false);
    // The clock stops once the list is drawn but before touches count; the second advance covers
    // the rest, so both together add up to kReady.
    s.advance(kListDrawn);
    s.press(kForward.x, kForward.y);
    EXPECT_FALSE(game->isWalkingForward());
    // Lifts the ignored finger, so that the press below is a fresh touch and not a second one by
    // the same finger.
    s.release(kForward.x, kForward.y);
    s.advance(kReady - kListDrawn);
    // No action runs on the cart yet, which ties the one counted below to the press.
    EXPECT_EQ(game->getCart()->numberOfRunningActions(), 0u);
    s.press(kForward.x, kForward.y);
    EXPECT_TRUE(game->isWalkingForward());
    // The lion walks and the cart's wheels turn.
    EXPECT_EQ(game->getLion()->numberOfRunningActions(), 1u);
    EXPECT_EQ(game->getCart()->numberOfRunningActions(), 1u);
}

TEST_F(ShoppingTest, SecondFingersAreIgnoredInEveryPhase) {
    open();
    const harness::Finger second{1};
    // Keeps finger 0 down on the empty floor, so the presses that follow really come from a second
    // finger while the first is held.
    s.press(kFloor.x, kFloor.y);  // the first finger, on nothing
    s.press(kForward.x, kForward.y, second);
    EXPECT_FALSE(game->isWalkingForward());
    s.release(kForward.x, kForward.y, second);
    ObjSprite* cap = game->shelfItemOfKind(1);
    const Vec2 at = onScreen(cap);
    s.press(at.x, at.y, second);
    EXPECT_FALSE(game->isDragging());
    // The sound is checked as well as the drag, since a pick that began and was dropped at once
    // would still have been heard.
    EXPECT_FALSE(s.playedEffect(kPickSound));
    s.release(at.x, at.y, second);
    s.release(kFloor.x, kFloor.y);

    // While finger 0 drags, finger 1 moves and lifts without effect.
    ASSERT_TRUE(pickKind(1));
    s.move(900, 500);
    // The second finger goes through press, move, cancel and release over the cart. If one of
    // these reached the drag, the copy would jump there or be dropped.
    s.press(kInCart.x, kInCart.y, second);
    s.move(kInCart.x, kInCart.y, second);
    s.cancel(kInCart.x, kInCart.y, second);
    s.press(kInCart.x, kInCart.y, second);
    s.release(kInCart.x, kInCart.y, second);
    EXPECT_TRUE(game->isDragging());
    // The copy hangs 50 above finger 0, so its last move to (900, 500) leaves it at (900, 550).
    EXPECT_EQ(game->getDraggedCopy()->getPosition(), Vec2(900, 550));
}

TEST_F(ShoppingTest, ArrowsAtTheEndsGrowButDoNotWalk) {
    open();
    stage::Sprite* back = game->getArrow(false);
    // The shop opens at its start, x 640, so there is nothing to walk back to: the arrow answers
    // with its size alone.
    s.press(kBack.x, kBack.y);
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.1f);
    EXPECT_FALSE(game->isWalkingBack());
    EXPECT_EQ(game->getArrow(true)->numberOfRunningActions(), 0u);  // the pulse stopped
    s.release(kBack.x, kBack.y);
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.0f);

    walkToFarEnd();
    EXPECT_EQ(game->getNearBackdrop()->getPosition(), Vec2(-550, 450));
    EXPECT_EQ(game->getFarBackdrop()->getPosition(), Vec2(680, 450));
    EXPECT_FALSE(game->isWalkingForward());
    EXPECT_GT(back->numberOfRunningActions(), 0u);  // the back arrow pulses
    // One walk sound for the whole way. The count is taken again after the press at the end, where
    // a refused walk must stay silent.
    EXPECT_EQ(count(kWalk), 1u);

    s.press(kForward.x, kForward.y);
    EXPECT_FLOAT_EQ(game->getArrow(true)->getScaleX(), 1.1f);
    EXPECT_EQ(back->numberOfRunningActions(), 0u);
    // Ten frames of walking would move the backdrop by about 40, so even a short slip past the end
    // would show.
    s.frames(10);
    EXPECT_EQ(game->getNearBackdrop()->getPositionX(), -550);
    EXPECT_EQ(count(kWalk), 1u);
    s.release(kForward.x, kForward.y);

    // All the way back: the start stops the walk and the forward arrow pulses again.
    s.press(kBack.x, kBack.y);
    // The way back is 1190 long, about 298 frames at 4 a frame. The cap of 400 leaves room and
    // turns a walk that never arrives into a failed check instead of an endless loop.
    for (int i = 0; i < 400 && game->getNearBackdrop()->getPositionX() < 640; ++i) s.frames(1);
    EXPECT_EQ(game->getNearBackdrop()->getPosition(), Vec2(640, 450));
    EXPECT_GT(game->getArrow(true)->numberOfRunningActions(), 0u);
}

// A release lets the walk run on for half a second, while sliding off the arrow ends it in the
// same step. The two are told apart by sampling the position around each.
TEST_F(ShoppingTest, ReleasingWalksOnHalfASecondSlidingOffStopsAtOnce) {
    open();
    s.press(kForward.x, kForward.y);
    s.advance(1.0);
    ASSERT_TRUE(game->isWalkingForward());
    const float x = game->getNearBackdrop()->getPositionX();
    s.release(kForward.x, kForward.y);
    EXPECT_FLOAT_EQ(game->getArrow(true)->getScaleX(), 1.0f);
    s.advance(0.4);
    EXPECT_TRUE(game->isWalkingForward());
    // 0.4 s is 24 frames, about 96 at 4 a frame; asking for 80 leaves a few frames of slack.
    EXPECT_LT(game->getNearBackdrop()->getPositionX(), x - 80);
    s.advance(0.2);
    EXPECT_FALSE(game->isWalkingForward());
    const float stopped = game->getNearBackdrop()->getPositionX();
    // Half a second is 30 frames of 4, so the shop comes to rest about 120 further on. The margin
    // of 8 allows two frames either way.
    EXPECT_NEAR(stopped, x - 4 * 30, 8);
    s.advance(0.5);
    EXPECT_EQ(game->getNearBackdrop()->getPositionX(), stopped);

    // Holding the arrow again within the half second keeps the lion walking.
    s.press(kForward.x, kForward.y);
    s.release(kForward.x, kForward.y);
    s.advance(0.2);
    s.press(kForward.x, kForward.y);
    // The earlier release would have stopped the walk 0.3 s into this second, so still walking at
    // its end shows that the new press called that stop off.
    s.advance(1.0);
    EXPECT_TRUE(game->isWalkingForward());

    s.move(kForward.x, kForward.y + 200);
    EXPECT_FALSE(game->isWalkingForward());
    // Taken right after the slide, with no half second allowed: the position must not change from
    // here on.
    const float off = game->getNearBackdrop()->getPositionX();
    s.advance(0.5);
    EXPECT_EQ(game->getNearBackdrop()->getPositionX(), off);
    EXPECT_TRUE(game->getLion()->isFrameDisplayed(
        stage::SpriteFrameCache::getInstance()->spriteFrameByName(kLionStanding)));
    EXPECT_FLOAT_EQ(game->getArrow(true)->getScaleX(), 1.0f);
    s.release(kForward.x, kForward.y + 200);

    // The same going back: sliding off stops the walk and gives the arrow its size again.
    s.press(kBack.x, kBack.y);
    s.advance(0.5);
    // The walks above have carried the shop well away from its start, so the back arrow has room
    // to walk here.
    ASSERT_TRUE(game->isWalkingBack());
    s.move(kBack.x, kBack.y + 200);
    EXPECT_FALSE(game->isWalkingBack());
    EXPECT_FLOAT_EQ(game->getArrow(false)->getScaleX(), 1.0f);
    s.release(kBack.x, kBack.y + 200);
}

TEST_F(ShoppingTest, TheLionNodsAsHeSaysLetsGoShopping) {
    open({1, 2, 3, 4, 5, 6}, false);
    // Steps frame by frame to catch the moment the clip starts, because the nod is watched from
    // there. 900 frames, 15 s, is the limit.
    for (int i = 0; i < 900 && !s.playedEffect(kGoShopping); ++i) s.frames(1);
    ASSERT_TRUE(s.playedEffect(kGoShopping));
    // A set, because each picture stays up for several frames and may come round again; it shows
    // that all of them appeared, not their order.
    std::set<int> nods;
    for (int i = 0; i < 90; ++i) {
        s.frames(1);
        for (int n = kLionYesFrames.first; n < kLionYesFrames.first + kLionYesFrames.count; ++n)
            if (game->getLion()->isFrameDisplayed(
                    stage::SpriteFrameCache::getInstance()->spriteFrameByName(
                        std::string(kLionYesFrames.prefix) + std::to_string(n) + ".png")))
                nods.insert(n);
    }
    EXPECT_EQ(nods.size(), static_cast<size_t>(kLionYesFrames.count));
}

TEST_F(ShoppingTest, PixelTestedPicking) {
    open();
    stage::Sprite* near = game->getNearBackdrop();
    // The umbrellas: the upright one is scanned first; a point inside its box but clear of its
    // picture, where the leaning one is solid, picks neither.
    ObjSprite* first = game->getShelfItems()[12].get();
    ObjSprite* leaning = game->getShelfItems()[13].get();
    ASSERT_EQ(first->getTag(), 11);
    Vec2 corner;
    bool found = false;
    // The box is in the near backdrop's coordinates, as are the points given to isHaveAlpha. A
    // touch needs the screen point, hence the conversion before each press.
    const stage::Rect box = first->boundingBox();
    for (float y = box.getMinY() + 1; y < box.getMaxY() && !found; y += 3)
        for (float x = box.getMinX() + 1; x < box.getMaxX() && !found; x += 3) {
            const Vec2 p(x, y);
            // The point must lie in both boxes, clear in the upright umbrella and solid in the
            // leaning one; otherwise a refused pick would say nothing about which one was scanned
            // first.
            if (leaning->boundingBox().containsPoint(p) && !game->isHaveAlpha(p, first) &&
                game->isHaveAlpha(p, leaning)) {
                corner = p;
                found = true;
            }
        }
    ASSERT_TRUE(found);
    const Vec2 tap = near->convertToWorldSpace(corner);
    s.press(tap.x, tap.y);
    EXPECT_FALSE(game->isDragging());
    // The scan ends at the first box holding the point and remembers that item, although its clear
    // pixel starts no drag. The solid umbrella behind it is never reached.
    EXPECT_EQ(game->getPickedItem(), first);
    EXPECT_TRUE(first->isVisible() && leaning->isVisible());
    s.release(tap.x, tap.y);

    // A solid pixel picks: the item hides, the copy shows it with its word, the pick sounds.
    Vec2 p;
    ASSERT_TRUE(pickPoint(first, p));
    s.press(p.x, p.y);
    EXPECT_TRUE(game->isDragging());
    EXPECT_FALSE(first->isVisible());
    ObjSprite* copy = game->getDraggedCopy();
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getTag(), 11);
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.1f);
    EXPECT_EQ(copy->getPosition(), p + Vec2(0, 50));
    EXPECT_TRUE(s.playedEffect(kPickSound));
    EXPECT_TRUE(s.playedEffect("publicAudio/english/pubumbrella.mp3"));
    s.release(200, 600);  // a wrong drop: back on the shelf
    EXPECT_TRUE(first->isVisible());

    // Beyond x 1800 the box alone decides: the bottle at 1860 is picked at a clear corner,
    // while the one at 1800 still needs a solid pixel.
    walkToFarEnd();
    ObjSprite* at1800 = game->getShelfItems()[30].get();
    ObjSprite* at1860 = game->getShelfItems()[31].get();
    // Pins both items to either side of the limit, so a change in stocking order fails here and
    // not in the picks below.
    ASSERT_EQ(at1800->getPositionX(), 1800);
    ASSERT_EQ(at1860->getPositionX(), 1860);
    const stage::Rect b1800 = at1800->boundingBox();
    const Vec2 clear1800 =
        near->convertToWorldSpace(Vec2(b1800.getMinX() + 1, b1800.getMaxY() - 1));
    // Confirms that the corner is clear, so the refused pick is down to the pixel test and not to
    // a missed box.
    ASSERT_FALSE(game->isHaveAlpha(Vec2(b1800.getMinX() + 1, b1800.getMaxY() - 1), at1800));
    s.press(clear1800.x, clear1800.y);
    EXPECT_FALSE(game->isDragging());
    s.release(clear1800.x, clear1800.y);
    const stage::Rect b1860 = at1860->boundingBox();
    const Vec2 clear1860 =
        near->convertToWorldSpace(Vec2(b1860.getMaxX() - 1, b1860.getMaxY() - 1));
    s.press(clear1860.x, clear1860.y);
    EXPECT_TRUE(game->isDragging());
    EXPECT_FALSE(at1860->isVisible());
}

TEST_F(ShoppingTest, TheWordBoxSitsLowerForTheFirstThreeKindsAndShowsForOneSecond) {
    open();
    struct Case {
        int kind;
        float boxY;
    };
    // Kinds 3 and 4 stand on either side of the change in height, from 145 to 177.
    for (const Case c : {Case{1, 145}, Case{3, 145}, Case{4, 177}, Case{9, 177}}) {
        SCOPED_TRACE(c.kind);
        // Forgets the clips of the case before, so the word heard below belongs to this pick.
        s.clearAudio();
        ASSERT_TRUE(pickKind(c.kind));
        auto* box = game->getDraggedCopy()->getChildByTag(kTagWordBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPosition(), Vec2(80, c.boxY));
        EXPECT_TRUE(box->isVisible());
        auto* word = box->getChildByTag<stage::Sprite>(kTagWordImage);
        ASSERT_NE(word, nullptr);
        EXPECT_TRUE(word->isFrameDisplayed(
            stage::SpriteFrameCache::getInstance()->spriteFrameByName(wordFrameName(c.kind))));
        EXPECT_TRUE(s.playedEffect(kind(c.kind).clip));
        s.advance(0.9);
        EXPECT_TRUE(box->isVisible());
        // 0.9 s and then 1.1 s after the pick enclose the one second the box stays up.
        s.advance(0.2);
        EXPECT_FALSE(box->isVisible());
        // Dropped away from the cart, the item goes back and the hand is free for the next kind.
        s.release(200, 600);
    }
}

}  // namespace
