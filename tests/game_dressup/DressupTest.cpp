// The dress-up game in play: the wardrobe and its paging, picking and dropping with every rule,
// the lion's looks and reactions, and leaving.
#include <cmath>

#include "DressupFixture.h"
#include "Game/dressup/DressupData.h"
#include "HostEntryPoints.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "ZQMarvoChooseLayer.h"
#include "stage/render/TextureCache.h"

using namespace dressuptest;
using namespace dressup;

namespace {

// ---- the scene ----

// The first house of the map (through the loading screen) and catalogue id 67 (through the bare
// level loader) both open the game.
TEST_F(DressupTest, TheLoadingScreenAndCatalogueId67OpenTheGame) {
    s.run(SKLoading::scene(scenes::kDressUp));
    s.advance(1.6);
    EXPECT_NE(s.first<changeClothesLayer>(), nullptr);
    // An empty scene replaces the game first, so the layer found at the end can only come from
    // nativeOpenLevel and not from the loading screen above.
    s.run(stage::Scene::create());
    ASSERT_TRUE(s.boot());
    nativeOpenLevel(67);
    s.advance(0.2);
    EXPECT_NE(s.first<changeClothesLayer>(), nullptr);
}

// The greeting is due at 2 s: it is checked as silent at 1.9 s and as playing at 2.1 s. The lion
// is idle again by 3.6 s, which is why tests of other reactions wait that long before they queue
// their own draws or clear the audio.
TEST_F(DressupTest, OpensOnTheGlassesWithTheLionGreetingAfterTwoSeconds) {
    open({1});  // the greeting's bit: "hi"
    EXPECT_EQ(game->getCurInterface(), 5);
    ASSERT_EQ(game->getClothesArray().size(), 7u);
    // An item's tag holds its set: tag / 10 - 1, so 61 to 67 all belong to set 5. Things lying in
    // the wardrobe are shown smaller than when worn.
    for (int tag = 61; tag <= 67; ++tag) EXPECT_FLOAT_EQ(item(tag)->getScaleX(), 0.6f) << tag;
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{kMusic});
    EXPECT_TRUE(lookIs(kLookIdle));
    // Asked before every other touch handler, and leaving the touch to them too.
    EXPECT_EQ(game->getTouchPriority(), changeClothesLayer::kTouchPriority);
    EXPECT_FALSE(game->isSwallowsTouches());

    s.advance(1.9);
    EXPECT_FALSE(s.playedEffect(kGreetingClips[1]));
    s.advance(0.2);
    EXPECT_TRUE(s.playedEffect(kGreetingClips[1]));
    EXPECT_EQ(game->getLionSayNum(), kTalking);
    EXPECT_TRUE(lookIs(kLookTalking));
    s.advance(1.5);
    EXPECT_EQ(game->getLionSayNum(), kIdle);
    EXPECT_TRUE(lookIs(kLookIdle));
    EXPECT_EQ(s.analytics().front(), "changeClothesLayer:1");
}

// A greeting that comes due while the lion talks is not played over the running line. The glasses
// go on at once, their line is still running at about 1.8 s, and a second later, well past the
// greeting's 2 s, neither greeting clip has been heard.
TEST_F(DressupTest, TheGreetingWaitsItsTurnWhenTheLionIsAlreadyTalking) {
    open({0, 0, 0});
    dragItem(61, kOnLion, 0.1);  // the glasses at once: his bubble line comes before the greeting
    s.advance(1.6);
    ASSERT_EQ(game->getLionSayNum(), kTalking);
    s.advance(1);
    for (const char* greeting : kGreetingClips) EXPECT_FALSE(s.playedEffect(greeting));
}

TEST_F(DressupTest, ArrowsTurnTheWardrobeThroughTheSetsInBothDirections) {
    open();
    // The sets form a ring that is not in numerical order. The forward list starts after set 5 and
    // ends on it again, so the backward pass can start from the same place and meet the same sets
    // in reverse.
    const std::vector<int> forward = {7, 3, 6, 1, 2, 4, 5};
    const std::vector<int> backward = {4, 2, 1, 6, 3, 7, 5};
    // Turning on, the door of the set put away swings back to its first frame.
    const auto closedDoor =
        stage::SpriteFrameCache::getInstance()->spriteFrameByName("s184doorB1.png");
    for (const auto& [arrow, order] : {std::pair{kNextArrow, forward}, {kPrevArrow, backward}}) {
        for (int set : order) {
            const int old = game->getCurInterface();
            s.tap(arrow);
            // Touch is locked from the tap itself, not from the moment the doors move; the 0.6 s
            // below covers the whole turn.
            EXPECT_FALSE(game->getCanTouch());
            s.advance(0.6);
            EXPECT_EQ(game->getCurInterface(), set);
            if (arrow == kNextArrow) {
                EXPECT_TRUE(item(doorTag(old))->isFrameDisplayed(closedDoor)) << "set " << old;
            }
            // The set on show is in its wardrobe places and pickable; the others are not.
            for (int i = 1; i <= 8; ++i) {
                stage::Sprite* it = item(10 * set + 10 + i);
                // Tags are built as 10 * set + 10 + i, so set 7 gives 81 to 88. Some sets have no
                // eighth item, and that tag finds no sprite.
                if (!it) continue;
                EXPECT_TRUE(game->isPickable(it->getTag())) << it->getTag();
                EXPECT_LT(it->getPositionX(), 400) << it->getTag();
                EXPECT_GT(it->getPositionX(), 0) << it->getTag();
                EXPECT_EQ(it->getOpacity(), 255) << it->getTag();
            }
            // Nothing is worn in this test, so the array holds the complete set: seven things in
            // sets 4, 5 and 6, eight in the others.
            EXPECT_EQ(game->getClothesArray().size(), set == 4 || set == 5 || set == 6 ? 7u : 8u);
        }
    }
}

TEST_F(DressupTest, ArrowTouchesWhileTheWardrobeTurnsDoNothing) {
    open();
    s.tap(kNextArrow);
    s.advance(0.4);
    s.tap(kNextArrow);
    s.tap(kPrevArrow);
    EXPECT_EQ(game->getCurInterface(), 7);
    s.advance(0.2);
    s.tap(kNextArrow);
    s.advance(0.6);
    EXPECT_EQ(game->getCurInterface(), 3);
}

// A worn item belongs to the lion, not to the wardrobe: showing its set again neither moves it nor
// makes it pickable, so set 5 offers six things instead of seven. A thrown item waits off the
// screen and gets its wardrobe place back only when its own set is shown.
TEST_F(DressupTest, WornItemsStayOnTheLionAndThrownOnesComeBackWhenTheirSetIsShown) {
    open();
    wear(61, Vec2(895, 366));
    ASSERT_EQ(game->worn(Place::Glasses), 61);
    wear(71);  // trunks, from set 6
    wear(21);  // a top throws the trunks off the screen
    EXPECT_EQ(at(71), Vec2(kThrownX, kThrownY));
    showSet(5);
    EXPECT_EQ(at(61), Vec2(895, 366.5f));
    EXPECT_FALSE(game->isPickable(61));
    EXPECT_EQ(game->getClothesArray().size(), 6u);
    showSet(6);
    EXPECT_TRUE(game->isPickable(71));
    EXPECT_LT(at(71).x, 400);
    EXPECT_GT(at(71).x, 0);
}

// ---- picking and dropping ----

TEST_F(DressupTest, PickingNamesTheItemAndShowsItsWordCard) {
    struct Case {
        int tag;
        const char* clip;
        const char* picture;
        // Height of the word card above the item: 100 for the two things from set 1, 50 for the
        // glasses.
        float dy;
    };
    for (const Case& c :
         {Case{21, "publicAudio/english/pubtshirt.mp3", "pu16t_shirt.png", 100},
          Case{61, "publicAudio/english/pubsunglass.mp3", "pu16sunglasses.png", 50},
          Case{25, "publicAudio/english/pubsuitjacket.mp3", "s184wordsuitjacket.png", 100}}) {
        SCOPED_TRACE(c.tag);
        // Only the first case opens the game. The later ones go on in the same one, so the card
        // must also work when it has been shown before.
        if (!game) open();
        showSet(setOf(c.tag));
        const Vec2 start = at(c.tag);
        s.clearAudio();
        s.press(start.x, start.y);
        EXPECT_TRUE(s.playedEffect(kPick));
        EXPECT_TRUE(s.playedEffect(c.clip));
        EXPECT_EQ(game->getCurrentTag(), c.tag);
        EXPECT_EQ(item(c.tag)->getZOrder(), kZDragged);
        stage::Sprite* card = item(kTagWordCard);
        EXPECT_TRUE(card->isFrameDisplayed(
            stage::SpriteFrameCache::getInstance()->spriteFrameByName(c.picture)));
        // The card is placed from the item's position rounded down to whole units, 150 to the
        // right of it.
        const Vec2 expected(std::floor(start.x) + 150, std::floor(start.y) + c.dy);
        EXPECT_EQ(card->getPosition(), expected);
        EXPECT_EQ(item(kTagWordBox)->getPosition(), expected);
        // The card is fully visible at 0.15 s, fading at 1.15 s and gone at 1.25 s, all while the
        // item is still held.
        s.advance(0.15);
        EXPECT_EQ(card->getOpacity(), 255);
        s.advance(1.0);
        EXPECT_LT(card->getOpacity(), 255);
        s.advance(0.1);
        EXPECT_EQ(card->getOpacity(), 0);
        // Letting go where the item was picked up is left of the drop line, so it goes back to the
        // wardrobe and the next case starts with nothing worn.
        s.release(start.x, start.y);
        s.advance(0.4);
    }
}

// Only x decides whether a wardrobe item goes on: 449 sends it back and 450 puts it on, at y 100
// as well as at y 700.
TEST_F(DressupTest, TheDropLineIsAtX450WhereverTheDropIsVertically) {
    for (float y : {100.0f, 700.0f}) {
        SCOPED_TRACE(y);
        open();
        const Vec2 start = at(61);
        s.clearAudio();
        dragItem(61, Vec2(449, y));
        EXPECT_TRUE(s.playedEffect(kTakeOff));
        EXPECT_EQ(game->worn(Place::Glasses), 0);
        // The way back ends on the start position rounded down, which may differ from the exact
        // one by a fraction.
        EXPECT_EQ(at(61), Vec2(std::floor(start.x), std::floor(start.y)));
        EXPECT_EQ(item(61)->getZOrder(), kZWardrobe);
        EXPECT_TRUE(game->isPickable(61));

        dragItem(61, Vec2(450, y));
        EXPECT_TRUE(s.playedEffect(kClothesOn));
        EXPECT_EQ(game->worn(Place::Glasses), 61);
        // A dropped item jumps to its own fixed spot on the lion; the drop point has no influence
        // on where it is worn.
        EXPECT_EQ(at(61), Vec2(895, 366.5f));
        EXPECT_FLOAT_EQ(item(61)->getScaleX(), 1);
        EXPECT_EQ(item(61)->getZOrder(), 52);
        EXPECT_FALSE(game->isPickable(61));
    }
}

// Swimwear excludes both a top and trousers, and the exclusion works in both directions. What is
// pushed off here belongs to a set that is not on show, so it goes to the thrown position and not
// into the wardrobe.
TEST_F(DressupTest, SwimwearAndClothesPushEachOtherOff) {
    open();
    wear(71);
    wear(33);  // trousers throw the trunks off
    EXPECT_EQ(game->worn(Place::Swimwear), 0);
    EXPECT_EQ(game->worn(Place::Trousers), 33);
    EXPECT_EQ(at(71), Vec2(kThrownX, kThrownY));
    EXPECT_EQ(item(71)->getZOrder(), kZThrown);
    EXPECT_FLOAT_EQ(item(33)->getScaleX(), 0.65f);

    // A top does not push off trousers, so when the trunks come next there are two things to throw
    // at once.
    wear(24);
    wear(72);  // trunks throw the top and the trousers off
    EXPECT_EQ(game->worn(Place::Swimwear), 72);
    EXPECT_EQ(game->worn(Place::Top), 0);
    EXPECT_EQ(game->worn(Place::Trousers), 0);
    EXPECT_EQ(at(24), Vec2(kThrownX, kThrownY));
    EXPECT_EQ(at(33), Vec2(kThrownX, kThrownY));
    EXPECT_EQ(at(72), Vec2(896, 151));
}

// Both hats are in set 3, which is still on show, so the first returns to its wardrobe place
// instead of being thrown off the screen. It must take back its scale of 0.55 and its tilt of 14
// degrees, because wearing it had set the rotation to 0.
TEST_F(DressupTest, ASecondHatSendsTheFirstBackWithItsWardrobePose) {
    open();
    wear(46);
    EXPECT_EQ(at(46), Vec2(870, 453));
    EXPECT_FLOAT_EQ(item(46)->getRotation(), 0);
    dragItem(42, kOnLion, 0.6);
    EXPECT_EQ(game->worn(Place::Hat), 42);
    EXPECT_TRUE(game->isPickable(46));
    stage::Sprite* hat = item(46);
    EXPECT_LT(hat->getPositionX(), 400);
    EXPECT_FLOAT_EQ(hat->getScaleX(), 0.55f);
    EXPECT_FLOAT_EQ(hat->getRotation(), 14);
    EXPECT_EQ(hat->getOpacity(), 255);
}

// While a hand is free the drop point does not choose the hand: two drops at the same x of 700
// fill hand A, then hand B. Only with both hands full does x decide, and the split lies between
// 700 and 720.
TEST_F(DressupTest, ABeachThingGoesToTheFreeHandOrReplacesTheOneOnItsSide) {
    struct Case {
        float dropX;
        Place replaced;
    };
    for (const Case& c : {Case{700, Place::HandA}, Case{720, Place::HandB}}) {
        SCOPED_TRACE(c.dropX);
        open();
        wear(84, Vec2(700, 200));  // the first thing goes to hand A
        wear(86, Vec2(700, 200));  // hand A is full: hand B
        ASSERT_EQ(game->worn(Place::HandA), 84);
        ASSERT_EQ(game->worn(Place::HandB), 86);
        EXPECT_EQ(at(84), Vec2(988, 152));
        EXPECT_FLOAT_EQ(item(84)->getRotation(), -50);
        EXPECT_EQ(at(86), Vec2(811, 160));

        dragItem(87, Vec2(c.dropX, 200), 0.6);
        const int gone = c.replaced == Place::HandA ? 84 : 86;
        const Place kept = c.replaced == Place::HandA ? Place::HandB : Place::HandA;
        // Exactly one hand changes: the new thing takes over the replaced hand and the other keeps
        // what it had. The thing replaced is pickable at once, since set 7 is on show.
        EXPECT_EQ(game->worn(c.replaced), 87);
        EXPECT_EQ(game->worn(kept), gone == 84 ? 86 : 84);
        EXPECT_TRUE(game->isPickable(gone));
        EXPECT_LT(at(gone).x, 400);
        EXPECT_FLOAT_EQ(item(gone)->getRotation(), 0);
    }
}

// Changing hands counts as taking off and putting on again, so both sounds play. The pose is
// mirrored: the rotation of -50 in hand A becomes 50 in hand B, and the x scale turns negative.
TEST_F(DressupTest, AHeldThingChangesHandsAndMirrorsInHandB) {
    open();
    wear(84, Vec2(700, 200));
    s.clearAudio();
    dragItem(84, Vec2(800, 150), 0.5);  // into hand B's keep zone
    EXPECT_EQ(game->worn(Place::HandA), 0);
    EXPECT_EQ(game->worn(Place::HandB), 84);
    EXPECT_TRUE(s.playedEffect(kTakeOff));
    EXPECT_TRUE(s.playedEffect(kClothesOn));
    EXPECT_EQ(at(84), Vec2(810, 155));
    EXPECT_FLOAT_EQ(item(84)->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(item(84)->getRotation(), 50);
}

// A worn item is judged by its keep zone and not by the drop line. A drop at x 600 would put on a
// thing from the wardrobe, but here it takes the top off. Where the top then goes depends on the
// set on show: into its place with set 1, off the screen with set 2.
TEST_F(DressupTest, AWornTopSnapsBackInItsKeepZoneAndComesOffElsewhere) {
    open();
    wear(21);
    const Vec2 worn(896, 211);
    ASSERT_EQ(at(21), worn);

    s.clearAudio();
    dragItem(21, Vec2(900, 250));
    EXPECT_TRUE(s.playedEffect(kClothesOn));
    EXPECT_EQ(game->worn(Place::Top), 21);
    EXPECT_EQ(at(21), worn);
    EXPECT_FLOAT_EQ(item(21)->getScaleX(), 1);
    EXPECT_EQ(item(21)->getZOrder(), 20);

    // Taken off while the wardrobe shows tops: back in its place, pickable again.
    dragItem(21, Vec2(600, 650));
    EXPECT_TRUE(s.playedEffect(kTakeOff));
    EXPECT_EQ(game->worn(Place::Top), 0);
    EXPECT_TRUE(game->isPickable(21));
    EXPECT_LT(at(21).x, 400);
    EXPECT_EQ(item(21)->getZOrder(), kZWardrobe);

    // Taken off while another set is shown: off the screen.
    dragItem(21, kOnLion);
    // The set on show must differ from the top's own, or the top would go back into the wardrobe
    // as it did above.
    showSet(2);
    dragItem(21, Vec2(600, 650), 0.5);
    EXPECT_EQ(game->worn(Place::Top), 0);
    EXPECT_FALSE(game->isPickable(21));
    EXPECT_EQ(at(21), Vec2(kThrownX, kThrownY));
}

// A cancelled touch must not count as a drop. The first one ends at x 900, far past the drop line,
// yet the glasses go back to the wardrobe unworn.
TEST_F(DressupTest, ACancelledDragPutsTheThingBackWithoutARule) {
    open();
    const Vec2 start = at(62);
    s.press(start.x, start.y);
    s.move(900, 360);
    s.cancel(900, 360);
    s.advance(0.2);
    EXPECT_EQ(game->worn(Place::Glasses), 0);
    EXPECT_TRUE(game->isPickable(62));
    EXPECT_EQ(at(62), Vec2(std::floor(start.x), std::floor(start.y)));
    EXPECT_FLOAT_EQ(item(62)->getScaleX(), 0.6f);
    EXPECT_TRUE(game->getCanTouch());

    // A worn thing goes back on at its worn size: a swimsuit at full size, trunks at their row's.
    for (int tag : {75, 72}) {
        // Both are swimwear from set 6, so in the second round the trunks take the place of the
        // swimsuit before they are dragged and cancelled themselves.
        wear(tag);
        const Vec2 worn = at(tag);
        s.press(worn.x, worn.y);
        s.move(700, 500);
        s.cancel(700, 500);
        s.advance(0.2);
        EXPECT_EQ(game->worn(Place::Swimwear), tag);
        EXPECT_EQ(at(tag), worn);
        EXPECT_FLOAT_EQ(item(tag)->getScaleX(), tag == 75 ? 1.0f : 0.65f) << tag;
    }
}

// The lock after a drop ends between 0.28 s and 0.33 s. A press inside it picks nothing, and
// getCurrentTag stays 0; the same press after it picks the item. This is why dragItem waits 0.4 s
// by default.
TEST_F(DressupTest, TouchesAreIgnoredForAShortWhileAfterADrop) {
    open();
    dragItem(61, kOnLion, 0);
    s.advance(0.28);
    const Vec2 next = at(62);
    s.press(next.x, next.y);
    EXPECT_EQ(game->getCurrentTag(), 0);
    // The ignored touch is ended first, so that the next press begins a new touch.
    s.release(next.x, next.y);
    s.advance(0.05);
    s.press(next.x, next.y);
    EXPECT_EQ(game->getCurrentTag(), 62);
}

// ---- looks and reactions ----

TEST_F(DressupTest, ThePutOnLookIsHappyOrBlushingAndReturnsToIdle) {
    // One draw chooses the look: 0 is happy with a giggle, 1 is blushing without one. It is queued
    // only after the greeting is over, so that the greeting cannot use it up.
    for (uint32_t bit : {0u, 1u}) {
        SCOPED_TRACE(bit);
        open();
        s.advance(3.6);  // past the greeting
        s.clearAudio();
        s.scriptRandom({bit});
        dragItem(61, kOnLion, 0.1);
        EXPECT_EQ(game->getLionSayNum(), kHappy);
        EXPECT_TRUE(lookIs(bit ? kLookBlush : kLookHappy));
        EXPECT_EQ(s.playedEffect(kGiggle), bit == 0);
        s.advance(1.8);  // the reaction's talk (a bubble line) takes over
        EXPECT_EQ(game->getLionSayNum(), kTalking);
    }
}

// The unhappy look and its sound come with the drop, and the spoken dislike follows later: it is
// still silent at 0.4 s and has played by 1.1 s. The lion is back to idle 1.6 s after that.
TEST_F(DressupTest, TheFrillySwimsuitMakesTheLionUnhappyAndSayHeDoesNotLikeIt) {
    open();
    s.advance(3.6);
    s.clearAudio();
    wear(77);
    EXPECT_EQ(game->getLionSayNum(), kUnhappy);
    EXPECT_TRUE(lookIs(kLookUnhappy));
    EXPECT_TRUE(s.playedEffect(kUnhappySound));
    EXPECT_FALSE(s.playedEffect(kDislikeClip));
    s.advance(0.7);
    EXPECT_TRUE(s.playedEffect(kDislikeClip));
    EXPECT_EQ(game->getLionSayNum(), kTalking);
    s.advance(1.6);
    EXPECT_TRUE(lookIs(kLookIdle));
}

TEST_F(DressupTest, ACompleteOutfitIsCelebrated) {
    open();
    wear(33);
    // Without this wait the lion could still be busy with the trousers when the top goes on, and a
    // talking lion skips the look and the line checked here.
    s.advance(3.0);  // the trousers' reaction is over
    showSet(1);
    s.clearAudio();
    s.scriptRandom({1, 2, 1});  // blush look; even: the lion likes it; the "like it" clip
    // Set 1 is already on show, so this drags directly. The celebration is not immediate: no
    // effect yet at 0.7 s, but there is one at 1.1 s.
    dragItem(24, kOnLion, 0.7);
    EXPECT_EQ(game->getChildByTag(kTagEffect), nullptr);
    s.advance(0.4);
    ASSERT_NE(game->getChildByTag(kTagEffect), nullptr);
    EXPECT_EQ(Scenario::worldPosition(game->getChildByTag(kTagEffect)), Vec2(727, 768));
    EXPECT_TRUE(s.playedEffect(kFanfare));
    EXPECT_TRUE(s.playedEffect(kLikeClips[1]));
    EXPECT_GT(item(kTagCamera)->numberOfRunningActions(), 0u);
    s.advance(2.1);
    // The stars may already have been removed by now. If they are still there, they must have
    // reached y -100, having started at y 768.
    if (stage::Node* stars = game->getChildByTag(kTagEffect)) {
        EXPECT_EQ(Scenario::worldPosition(stars).y, -100);
    }
}

// Trousers 33 and top 24 are the pair that is celebrated in the test above. Here one swim thing
// worn with them, from set 3, 4 or 5, is enough to prevent it. The fanfare is looked for until
// about 1.4 s after the drop, past the 1.1 s by which it had played there.
TEST_F(DressupTest, SwimGearIsNoCompleteOutfit) {
    for (int swim : {44, 57, 63}) {
        SCOPED_TRACE(swim);
        open();
        wear(33);
        wear(swim);
        s.advance(3.0);
        s.clearAudio();
        wear(24);
        s.advance(1.0);
        EXPECT_FALSE(s.playedEffect(kFanfare));
    }
}

// The bubble outlasts the talk, so there is a time when the lion is silent but the bubble still
// stands. A swim thing put on then must neither start a second bubble nor make him talk, and must
// not keep the first bubble up for longer.
TEST_F(DressupTest, ASecondSwimThingDuringTheSwimmingBubbleStartsNoBubbleAndNoTalk) {
    open();
    s.advance(3.6);
    s.scriptRandom({0, 1, 1});  // happy look; "I like swimming"; the camera stays still
    wear(63);
    s.advance(0.8);
    ASSERT_NE(game->getChildByTag(kTagBubble), nullptr);
    EXPECT_EQ(game->getBoardType(), kSwimming);
    EXPECT_TRUE(s.playedEffect(kSwimmingClips[1]));
    s.advance(1.6);  // the talk is over, the bubble still up
    // Clears the first bubble's sound from the log, so that any bubble sound found below would
    // come from the second item.
    s.clearAudio();
    wear(64);
    s.advance(1.0);
    EXPECT_FALSE(s.playedEffect(kBubbleSound));
    EXPECT_NE(game->getLionSayNum(), kTalking);
    s.advance(2.0);
    EXPECT_EQ(game->getChildByTag(kTagBubble), nullptr);
}

TEST_F(DressupTest, BubblesShowTheirActivityAndGoAfterFourSeconds) {
    struct Case {
        int tag;
        int board;
        const char* frame;
        bool rain;
    };
    for (const Case& c :
         {Case{85, kRain, "s184Boardrain", true}, Case{84, kSandPlay, "s184boardSand", false},
          Case{42, kDance, "s184boardDance", false},
          Case{61, kSunbathing, "s183BoardTang", false}}) {
        SCOPED_TRACE(c.tag);
        open();
        s.advance(3.6);
        // Every case drops at the same point right of the line; the item's tag alone decides which
        // activity the bubble shows.
        wear(c.tag, Vec2(700, 250));
        s.advance(0.8);
        EXPECT_EQ(game->getBoardType(), c.board);
        ASSERT_NE(game->getChildByTag(kTagBubblePicture), nullptr);
        EXPECT_EQ(game->getChildByTag(kTagBubble)->getZOrder(), 2);
        // The rain node belongs to the rain board only, so it must be missing for the other three
        // boards.
        EXPECT_EQ(game->getChildByTag(kTagBubbleRain) != nullptr, c.rain);
        s.advance(4.0);
        EXPECT_EQ(game->getChildByTag(kTagBubble), nullptr);
        EXPECT_EQ(game->getChildByTag(kTagBubblePicture), nullptr);
    }
}

// Talking holds back the look and the spoken reaction but not the bubble: the board still changes
// to sunbathing while the talking look stays.
TEST_F(DressupTest, WhileTheLionTalksAPutOnChangesNoLookAndNoReactionTalks) {
    open({0, 0});
    s.advance(2.05);  // the greeting has started
    ASSERT_EQ(game->getLionSayNum(), kTalking);
    s.clearAudio();
    dragItem(61, kOnLion, 1.1);  // sunglasses: sunbathing bubble and "likes it"
    EXPECT_TRUE(lookIs(kLookTalking));
    EXPECT_FALSE(s.playedEffect(kGiggle));
    EXPECT_EQ(game->getBoardType(), kSunbathing);
    for (const char* clip : kLikeClips) EXPECT_FALSE(s.playedEffect(clip)) << clip;
}

TEST_F(DressupTest, ItemEffectsStartTheirParticlesAndSound) {
    struct Case {
        int tag;
        const char* sound;
        // Item 66 starts a second effect node beside the first; the other three start only one.
        bool twice;
    };
    for (const Case& c : {Case{23, "s184chooseClothes/mp3/s184LiziHua.mp3", false},
                          Case{28, "s184chooseClothes/mp3/s184Lizitianshi.mp3.mp3", false},
                          Case{46, "s184chooseClothes/mp3/s184LiziChibang.mp3", false},
                          Case{66, "s184chooseClothes/mp3/s184LizeXingxing.mp3", true}}) {
        SCOPED_TRACE(c.tag);
        open();
        wear(c.tag, Vec2(600, 300));
        EXPECT_TRUE(s.playedEffect(c.sound));
        ASSERT_NE(game->getChildByTag(kTagEffect), nullptr);
        EXPECT_EQ(game->getChildByTag(kTagEffect)->getZOrder(), kZEffect);
        EXPECT_EQ(game->getChildByTag(kTagEffectTwo) != nullptr, c.twice);
    }
}

// Calls lionSay directly, without dressing the lion. For a line with several clips the draw is the
// index, so draw 2 on kLikesIt plays the third clip; a line with a single clip is tried once, with
// draw 0.
TEST_F(DressupTest, TheLionsLinesPickTheirClipByTheRandomDraw) {
    struct Case {
        int line;
        uint32_t draw;
        const char* clip;
    };
    const Case cases[] = {
        {kLikesIt, 0, kLikeClips[0]},  {kLikesIt, 1, kLikeClips[1]},
        {kLikesIt, 2, kLikeClips[2]},  {kSwim, 1, kSwimmingClips[1]},
        {kSwim, 0, kSwimmingClips[0]}, {kDislikesIt, 0, kDislikeClip},
        {kLikesBeach, 0, kBeachClip},  {kRaining, 0, kRainingClip},
        {kHot, 0, kHotClip},
    };
    open();
    s.advance(3.6);
    for (const Case& c : cases) {
        // Puts line and draw into one number: the last digit is the draw, the rest is the line.
        SCOPED_TRACE(c.line * 10 + static_cast<int>(c.draw));
        s.clearAudio();
        s.scriptRandom({c.draw});
        game->lionSay(c.line);
        EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{c.clip});
        EXPECT_EQ(game->getLionSayNum(), kTalking);
        EXPECT_TRUE(lookIs(kLookTalking));
        // Each line must be over before the next case, which again expects a change from idle to
        // talking.
        s.advance(1.55);
        EXPECT_EQ(game->getLionSayNum(), kIdle);
        EXPECT_TRUE(lookIs(kLookIdle));
    }
    s.clearAudio();
    game->lionSay(9);  // no such line: the mouth moves, nothing is said
    EXPECT_TRUE(s.effectsPlayed().empty());
    EXPECT_EQ(game->getLionSayNum(), kTalking);
}

// The bubble's draw shakes the camera when it is divisible by 3: 3 does, 4 leaves a remainder of 1
// and does not. The draw comes third, after the look and the swim line, so the first two script
// values must stay in place.
TEST_F(DressupTest, OneBubbleInThreeShakesTheCameraASecondLater) {
    for (uint32_t draw : {3u, 4u}) {
        SCOPED_TRACE(draw);
        open();
        s.advance(3.6);
        stage::Node* camera = item(kTagCamera);
        // happy look, the swim line's bit, then the bubble's draw
        s.scriptRandom({0, 0, draw});
        wear(63);
        s.advance(0.75);  // the bubble has come
        ASSERT_NE(game->getChildByTag(kTagBubble), nullptr);
        s.advance(1.05);
        // A swinging camera passes through rotation 0, so a running action counts as shaking too.
        const bool shaking = camera->getRotation() != 0 || camera->numberOfRunningActions() > 0;
        EXPECT_EQ(shaking, draw % 3 == 0);
    }
}

// ---- leaving ----

TEST_F(DressupTest, TheHomeButtonLeadsBackToTheLevelMap) {
    open();
    s.tap(83, 696);
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));
    // Long enough for the fade and the loading screen, after which the level map is on stage.
    s.advance(3.0);
    EXPECT_EQ(s.first<changeClothesLayer>(), nullptr);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
}

TEST_F(DressupTest, LeavingUnloadsTheSoundsAndReleasesTheSheetsAndTextures) {
    open();
    wear(24);
    auto* textures = stage::TextureCache::getInstance();
    // Proves that the sheet was loaded, so that finding no texture at the end means it was
    // released.
    ASSERT_NE(textures->textureForKey("s184chooseClothes/image/s184ImgTwo.png"), nullptr);
    s.back();
    s.advance(3.0);
    EXPECT_EQ(s.first<changeClothesLayer>(), nullptr);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
    // For each preloaded clip the whole audio log is searched for an unload call; neither the
    // order nor the number of calls matters.
    for (const char* clip : kPreloaded) {
        bool unloaded = false;
        for (const stage::AudioCall& call : s.audio())
            unloaded |= call.op == "unloadEffect" && call.path == clip;
        EXPECT_TRUE(unloaded) << clip;
    }
    // The frames and the textures sit in separate caches, so each cache is checked by itself.
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s184lion1.png"));
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s184bg.png"));
    for (const char* texture :
         {"s184chooseClothes/image/s184ImgOne.png", "s184chooseClothes/image/s184ImgTwo.png"})
        EXPECT_EQ(textures->textureForKey(texture), nullptr) << texture;
}

}  // namespace
