// Scenario tests of the swimming pool: the scene, its rules by tag, the releases and the way out.
#include <set>
#include <string>
#include <vector>

#include "Game/swimming/CZQSCSwimmingData.h"
#include "SKLoading.h"
#include "SwimmingFixture.h"
#include "ZQMarvoChooseLayer.h"

using namespace swimmingtest;
using namespace swimming;

namespace {

// Plays the pool frame by frame through the shared fixture: open() queues the random draws and
// starts the scene, touches go in through `s`, and the checks read the sprites, the sound log and
// the readiness flags. The first queued draw places the lion and the later ones are spent in the
// order things are touched, so adding or moving a tap shifts what the following ones draw. Waits
// are sums of the acts' own durations plus a little slack, and have to change along with those
// durations.
class SwimmingPool : public SwimmingTest {};

TEST_F(SwimmingPool, BuildsThePoolFromTheLayoutWithBoardsHiddenAndOneLionShown) {
    open({1});  // odd: the lion up high
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{kMusic});
    for (int tag : {1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 101, 104, 107, 108}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(pool(tag), nullptr);
        EXPECT_TRUE(pool(tag)->isVisible());
    }
    EXPECT_EQ(pool(kDoorOne)->getPosition(), Vec2(402, 729));
    EXPECT_FALSE(pool(kSplashSide)->isVisible());
    EXPECT_FALSE(pool(kLionSide)->isVisible());
    EXPECT_TRUE(pool(kLionBoard)->isVisible());
    // The lion's place and scale are read half a second in, once it has settled, not on the first
    // frame.
    s.advance(0.5);
    EXPECT_EQ(pool(kLionBoard)->getPosition(), Vec2(961, 504));
    EXPECT_FLOAT_EQ(pool(kLionBoard)->getScale(), 1);
    for (int tag : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(tag);
        // ASSERT rather than EXPECT, because the lines below dereference the board; a missing one
        // ends the test instead of crashing it.
        ASSERT_NE(game->board(tag), nullptr);
        EXPECT_FALSE(game->board(tag)->isVisible());
        EXPECT_NE(game->board(tag)->getChildByTag(kTagWord), nullptr);
    }
}

TEST_F(SwimmingPool, EvenDrawShowsTheLionAtThePoolSide) {
    open({2});
    EXPECT_TRUE(pool(kLionSide)->isVisible());
    EXPECT_FALSE(pool(kLionBoard)->isVisible());
    EXPECT_EQ(pool(kLionSide)->getPosition(), Vec2(1088, 312));
}

// Each case builds its own Scenario, whose constructor resets the singletons, so a language
// written by one case cannot leak into the next. That reset also hits the fixture's `s`, which is
// why these tests do not call open() and do not use `s` afterwards.
TEST_F(SwimmingPool, BoardsFollowTheLanguageSetting) {
    struct Case {
        int language;  // -1: never written
        const char* elephantWord;
    };
    for (const Case& c : {Case{-1, "s185chElephant.png"}, Case{0, "s185chElephant.png"},
                          Case{1, "s185enElephant.png"}, Case{2, "s185chElephant.png"}}) {
        SCOPED_TRACE(c.language);
        Scenario fresh;
        // Written after `fresh` exists, since its constructor would wipe an earlier value, and
        // before run(), so that it is in place when the scene is built. With -1 the key stays
        // absent and the default is what gets tested.
        if (c.language >= 0)
            stage::UserDefault::getInstance()->setIntegerForKey("gameLanguage", c.language);
        fresh.run(CZQSCSwimming::scene());
        auto* pool = fresh.first<CZQSCSwimming>();
        ASSERT_NE(pool, nullptr);
        EXPECT_TRUE(shows(pool->board(kElephant)->getChildByTag(kTagWord), c.elephantWord));
    }
}

TEST_F(SwimmingPool, RabbitAndLionBoardsShowTheirEnglishLineInEitherLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Scenario fresh;
        stage::UserDefault::getInstance()->setIntegerForKey("gameLanguage", language);
        fresh.scriptRandom({2, 1, 1});  // pool-side lion; rabbit line 1; lion line 1
        fresh.run(CZQSCSwimming::scene());
        auto* pool = fresh.first<CZQSCSwimming>();
        fresh.tap(Scenario::worldPosition(pool->pool(kRabbit)));
        fresh.tap(Scenario::worldPosition(pool->pool(kLionSide)));
        // Both taps have already stepped one frame each; these two give the boards and clips time
        // to start while both boards are still up.
        fresh.frames(2);
        stage::Sprite* rabbitBoard = pool->board(kRabbit);
        EXPECT_TRUE(rabbitBoard->isVisible());
        EXPECT_TRUE(shows(rabbitBoard->getChildByTag(kTagWord), "s186hotEn.png"));
        EXPECT_TRUE(fresh.playedEffect("s186icecream/audio/s186rabbit_hot.mp3"));
        EXPECT_TRUE(shows(pool->board(kLionSide)->getChildByTag(kTagWord), "s186hotEn.png"));
        EXPECT_TRUE(fresh.playedEffect("s186icecream/audio/s186lion_hot.mp3"));
        // A board stays up for 2 s, so 2.1 s is just past its end.
        fresh.advance(2.1);
        EXPECT_FALSE(rabbitBoard->isVisible());
    }
}

// A touch on the rabbit is passed on to what lies beneath it, unlike a touch on a door, which the
// next test covers.
TEST_F(SwimmingPool, OverlappingRabbitAndElephantBothStart) {
    open({0, 0, 0});
    const Vec2 both(340, 400);
    // Guards the test itself: if the layout moved and the point left either box, the failure would
    // show here and not as a puzzling readiness error below.
    ASSERT_TRUE(pool(kRabbit)->boundingBox().containsPoint(both));
    ASSERT_TRUE(pool(kElephant)->boundingBox().containsPoint(both));
    s.tap(both);
    s.frames(1);
    EXPECT_FALSE(game->isReady(kRabbit));
    EXPECT_FALSE(game->isReady(kElephant));
    EXPECT_TRUE(game->board(kRabbit)->isVisible());
    EXPECT_TRUE(game->board(kElephant)->isVisible());
    EXPECT_TRUE(s.playedEffect("s185swimming/video/s185rabbit.mp3"));
    EXPECT_TRUE(s.playedEffect(kElephantWord));
}

TEST_F(SwimmingPool, AnIdleDoorStopsTheTouchBeforeThingsDrawnLater) {
    // The 0 puts the lion at the pool side; the 3 is drawn by the door and picks its cabin scene.
    open({0, 3});
    still(kBee, 402, 700);  // the bee is drawn after the doors
    s.tap(402, 700);
    // The door takes the touch and becomes busy, while the bee, lying under the same point, stays
    // ready and silent.
    EXPECT_FALSE(game->isReady(kDoorOne));
    EXPECT_TRUE(game->isReady(kBee));
    EXPECT_FALSE(s.playedEffect(kBuzz));
    EXPECT_TRUE(s.playedEffect("s185swimming/video/s185shower.mp3"));  // scene 3
}

TEST_F(SwimmingPool, ACabinShowsItsSceneThenTheDoorClosesAndTheDoorsAreReadyAgain) {
    open({0, 1});  // scene 1: the crocodile on the toilet, not animated
    tapOn(2);
    EXPECT_EQ(game->getLastDoor(), 2);
    EXPECT_TRUE(s.playedEffect("s185swimming/video/s185toilet.mp3"));
    stage::Node* room = nullptr;
    // The room is recognised by its frame, so the search goes through the whole batch; the frame
    // number follows the door, here 2.
    for (const auto& child : game->getPoolBatch()->getChildren())
        if (shows(child.get(), "s185room2.png")) room = child.get();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getPosition(), Vec2(612, 729));
    ASSERT_EQ(room->getChildrenCount(), 1u);
    EXPECT_TRUE(shows(room->getChildren().front().get(), "s185crocoToilet1.png"));
    // The checks walk along one timeline counted from the tap: crocodile and board by 0.65 s, door
    // open at 0.85 s, door shut at 3.35 s, room gone by 3.55 s.
    s.advance(0.65);
    EXPECT_TRUE(s.playedEffect(kCrocodile));
    EXPECT_TRUE(game->board(2)->isVisible());
    s.advance(0.2);
    EXPECT_TRUE(shows(pool(2), "s185doorTwo6.png"));  // open
    s.advance(2.5);                                   // 3.35 s
    EXPECT_TRUE(shows(pool(2), "s185doorTwo1.png"));
    // Asked of door one although door 2 was tapped: a running cabin holds up the other doors too,
    // as the knock in the next test shows.
    EXPECT_TRUE(game->isReady(kDoorOne));
    EXPECT_TRUE(s.playedEffect(kDoorsBack));
    // The room is still allowed to be there when the door shuts; it only has to be gone shortly
    // after, so that it does not vanish in view.
    s.advance(0.2);
    for (const auto& child : game->getPoolBatch()->getChildren())
        EXPECT_FALSE(shows(child.get(), "s185room2.png"));
}

TEST_F(SwimmingPool, AnotherDoorKnocksWhileACabinSceneRunsAndTheSameDoorDoesNothing) {
    open({0, 0});
    tapOn(1);
    s.advance(0.5);
    // Door 2 only knocks while door 1 is busy, and the knock does not make it the last door:
    // getLastDoor() is still 1 at the end.
    tapOn(2);
    EXPECT_EQ(count(kKnock), 1u);
    tapOn(1);
    EXPECT_EQ(count(kKnock), 1u);
    EXPECT_EQ(game->getLastDoor(), 1);
}

TEST_F(SwimmingPool, ThreeLicksFinishTheIceCreamWhichComesBackFourSecondsLater) {
    open();
    stage::Sprite* ice = pool(kIceCream);
    // Kept from the start, so that the fourth tap lands on the same spot once the ice cream is
    // hidden.
    const Vec2 p = at(kIceCream);
    s.tap(p);
    EXPECT_TRUE(shows(ice, "s185icecream2.png"));
    s.tap(p);
    EXPECT_TRUE(shows(ice, "s185icecream3.png"));
    // The third lick hides the sprite and, in the same step, puts back frame 1 and a count of 0,
    // so the ice cream is whole when it reappears.
    s.tap(p);
    EXPECT_FALSE(ice->isVisible());
    EXPECT_TRUE(shows(ice, "s185icecream1.png"));
    EXPECT_EQ(game->getIceLicks(), 0);
    EXPECT_EQ(count(kLick), 3u);
    s.tap(p);  // gone: nothing to lick
    EXPECT_EQ(count(kLick), 3u);
    // Counted from after the fourth tap, whose own frame gives the four-second return a little
    // slack.
    s.advance(4);
    EXPECT_TRUE(ice->isVisible());
}

TEST_F(SwimmingPool, ABallReleasedBelowY249MakesARipple) {
    struct Case {
        float restY;
        size_t ripples;
    };
    for (const Case& c : {Case{258, 1}, Case{259, 0}}) {  // pressed by 10: 248 and 249
        SCOPED_TRACE(c.restY);
        Scenario fresh;
        // The 0 places the lion. The 2 is the ball's draw: its bit 1 is set (2 & 2), which gives
        // the turn to 90 degrees checked below.
        fresh.scriptRandom({0, 2});
        fresh.run(CZQSCSwimming::scene());
        // The fixture's `game` is pointed at this case's pool because pool(), still() and
        // effectsAt() read through it. It dangles once `fresh` is gone, so each case has to set it
        // anew before using those helpers.
        game = fresh.first<CZQSCSwimming>();
        still(kBall, 880, c.restY);
        fresh.tap(880, c.restY);
        EXPECT_TRUE(fresh.playedEffect(kBallClip));
        EXPECT_EQ(effectsAt(kRippleZ), c.ripples);
        // Time for the ball to rise by the 10 points it was pressed and to finish its turn; the
        // ripple needs longer, hence the further 2 s.
        fresh.advance(0.4);
        EXPECT_FLOAT_EQ(pool(kBall)->getPositionY(), c.restY);
        EXPECT_FLOAT_EQ(pool(kBall)->getRotation(), 90);  // bit 1 set
        fresh.advance(2);
        EXPECT_EQ(effectsAt(kRippleZ), 0u);
    }
}

TEST_F(SwimmingPool, TheDuckDivesOnAnEvenDrawAndComesUpOnlyOnRelease) {
    // The second draw is the duck's: even makes it dive, odd makes it paddle away.
    open({0, 0});
    still(kDuck, 650, 330);
    s.press(650, 330);
    // Held for a full second, far longer than the dive, to show that the duck waits below and
    // stays busy until the finger lifts.
    s.advance(1);
    EXPECT_FLOAT_EQ(pool(kDuck)->getPositionY(), 330 - 56);
    EXPECT_FALSE(s.playedEffect(kQuack));
    EXPECT_FALSE(game->isReady(kDuck));
    s.release(650, 330);
    EXPECT_TRUE(s.playedEffect(kQuack));
    s.advance(0.8);
    EXPECT_FLOAT_EQ(pool(kDuck)->getPositionY(), 330);
    EXPECT_TRUE(game->isReady(kDuck));
}

TEST_F(SwimmingPool, QuickTapsOnTheDuckLeaveItWhereItSwims) {
    // One draw goes to the lion and one to each of the four taps; the rest are spare.
    open(std::vector<uint32_t>(8, 0));  // every draw dives
    still(kDuck, 650, 330);
    // press() steps a frame itself, so the finger lifts after 1 or 4 frames, both before the dive
    // is complete. The rise has to end at the starting height: a dive cut off at 302 and then
    // raised by the full 56 would leave the duck at 358. Repeating the taps makes any such drift
    // add up.
    for (int held : {0, 3, 0, 3}) {  // frames between press and release; the dive takes 6
        SCOPED_TRACE(held);
        s.press(650, 330);
        s.frames(held);
        s.release(650, 330);
        s.advance(0.8);
        EXPECT_FLOAT_EQ(pool(kDuck)->getPositionY(), 330);
        EXPECT_TRUE(game->isReady(kDuck));
    }
}

TEST_F(SwimmingPool, TheDuckPaddlesAwayAndBackOnAnOddDraw) {
    open({0, 1});
    still(kDuck, 650, 330);
    tapOn(kDuck);
    EXPECT_TRUE(s.playedEffect(kShipMove));
    s.advance(1.55);
    // 650 less about 95 is 555, so 565 leaves ten points of slack.
    EXPECT_LT(pool(kDuck)->getPositionX(), 565);  // about 95 points to the left
    EXPECT_TRUE(shows(pool(kDuck), kDuckMoving));
    s.advance(1.6);
    // A tolerance of 4 points, because the duck comes back by a movement of its own and need not
    // land exactly on 650.
    EXPECT_NEAR(pool(kDuck)->getPositionX(), 650, 4);
    EXPECT_TRUE(shows(pool(kDuck), kDuckStill));
    EXPECT_TRUE(game->isReady(kDuck));
}

TEST_F(SwimmingPool, ACancelledTouchReleasesWhatWasHeld) {
    open({0, 0});
    still(kDuck, 650, 330);
    s.press(650, 330);
    // 0.2 s is past the end of the dive, so the cancel meets a duck that is fully under and has to
    // bring it up just as a release would.
    s.advance(0.2);
    s.cancel(650, 330);
    EXPECT_TRUE(s.playedEffect(kQuack));
    s.advance(0.8);
    EXPECT_FLOAT_EQ(pool(kDuck)->getPositionY(), 330);
    EXPECT_TRUE(game->isReady(kDuck));
}

TEST_F(SwimmingPool, ASecondFingerElsewhereLeavesTheHeldDuckOrBallToTheFirst) {
    struct Case {
        int tag;
        Vec2 rest;
    };
    // Both cases share one scene, so the draws are spent in case order: lion, duck (even, so it
    // dives), ball.
    open({0, 0, 0});
    for (const Case& c : {Case{kDuck, {650, 330}}, Case{kBall, {880, 300}}}) {
        SCOPED_TRACE(c.tag);
        still(c.tag, c.rest.x, c.rest.y);
        s.press(c.rest.x, c.rest.y);
        s.advance(0.2);
        for (int i = 0; i < 3; ++i) {  // another finger taps an empty corner, three times
            // Finger 1 goes down and up while the first finger still holds. If its lift counted as
            // a release, the duck or ball would rise early, and again on the real release, ending
            // away from its resting height.
            s.tap(1270, 10, harness::Finger{1});
        }
        s.release(c.rest.x, c.rest.y);
        s.advance(0.8);
        EXPECT_FLOAT_EQ(pool(c.tag)->getPositionY(), c.rest.y);
    }
    EXPECT_TRUE(game->isReady(kDuck));
}

TEST_F(SwimmingPool, TheElephantIgnoresASecondTouchUntilItsActEnds) {
    open({0, 0, 0});  // bit 1 clear: bubbles
    const Vec2 elephant(480, 470);
    s.tap(elephant);
    s.advance(0.5);
    s.tap(elephant);
    EXPECT_EQ(count(kElephantWord), 1u);
    // 0.5 s and 4.2 s make 4.7 s since the first tap, just past the 4.5 s at which the bubbles
    // appear and the elephant is ready again.
    s.advance(4.2);  // 2 s board, then 2.5 s to the bubbles
    EXPECT_EQ(game->getPoolBatch()->getChildByTag(kFirstBubble) != nullptr, true);
    EXPECT_TRUE(s.playedEffect(kSoap));
    EXPECT_TRUE(game->isReady(kElephant));
    s.tap(elephant);
    EXPECT_EQ(count(kElephantWord), 2u);
}

TEST_F(SwimmingPool, ABubblePopsIntoASprayWhenTouched) {
    open({0, 0});
    // Called directly to skip the elephant's 4.5 s act; only the bubbles matter here.
    game->createPaoPao();
    s.advance(2.5);  // the bubbles have drifted apart, above the elephant
    stage::Node* bubble = game->getPoolBatch()->getChildByTag(kFirstBubble);
    ASSERT_NE(bubble, nullptr);
    s.tap(Scenario::worldPosition(bubble));
    // Only the touched bubble goes; its neighbour with the next tag has to survive, which is why
    // they were left to drift apart first.
    EXPECT_EQ(game->getPoolBatch()->getChildByTag(kFirstBubble), nullptr);
    EXPECT_NE(game->getPoolBatch()->getChildByTag(kFirstBubble + 1), nullptr);
    EXPECT_NE(game->getChildByTag(kTagPopSpray), nullptr);
    EXPECT_EQ(count(kPop), 2u);  // the blowing and the pop
}

TEST_F(SwimmingPool, PropsChairAndUmbrellaToggle) {
    open();
    s.tap(at(kProp103));
    EXPECT_EQ(pool(kProp103)->getPosition(), Vec2(138, 62));
    // The position is looked up again, since the first tap moved the prop away from where it was.
    s.tap(at(kProp103));
    EXPECT_EQ(pool(kProp103)->getPosition(), Vec2(83, 82));
    still(kProp101, 38, 150);
    s.tap(38, 230);
    EXPECT_FLOAT_EQ(pool(kProp101)->getRotation(), -90);

    s.tap(at(kChair));
    // The chair takes a moment to tip over, hence the wait and the tolerance on its angle. Setting
    // it upright is immediate, so the second tap is checked without a wait.
    s.advance(0.6);
    EXPECT_EQ(pool(kChair)->getPosition(), Vec2(1077, 115));
    EXPECT_NEAR(pool(kChair)->getRotation(), 75, 0.01);
    s.tap(1120, 160);
    EXPECT_EQ(pool(kChair)->getPosition(), Vec2(1118, 169));
    EXPECT_FLOAT_EQ(pool(kChair)->getRotation(), 0);

    s.tap(at(kUmbrella));
    EXPECT_TRUE(shows(pool(kUmbrella), kUmbrellaShut));
    EXPECT_TRUE(shows(pool(kUmbrellaShadow), kShadowShut));
    EXPECT_TRUE(s.playedEffect(kUmbrellaShutClip));
    s.tap(at(kUmbrella));
    EXPECT_TRUE(shows(pool(kUmbrella), kUmbrellaOpen));
    // Three prop taps, two on kProp103 and one on kProp101; the chair and the umbrella do not add
    // to this count.
    EXPECT_EQ(count(kPropClip), 3u);
    EXPECT_EQ(count(kChairClip), 2u);
}

TEST_F(SwimmingPool, TheMouseSwimsThroughEveryFrameOfItsStrokeThenRests) {
    open();
    ASSERT_TRUE(shows(pool(kMouse), kMouseRest));
    tapOn(kMouse);
    std::set<std::string> shown;
    // 360 frames are 6 s, and every single frame is looked at, so a stroke picture shown only
    // briefly is not missed. The set ignores order and repeats; only completeness is checked.
    for (int i = 0; i < 360; ++i) {  // its board, then its dip, whichever the draw: over by 5.1 s
        s.frames(1);
        for (int n = kMouseSwim.first; n < kMouseSwim.first + kMouseSwim.count; ++n) {
            const std::string frame = std::string(kMouseSwim.prefix) + std::to_string(n) + ".png";
            if (shows(pool(kMouse), frame)) shown.insert(frame);
        }
    }
    EXPECT_EQ(shown.size(), static_cast<size_t>(kMouseSwim.count));
    EXPECT_TRUE(shows(pool(kMouse), kMouseRest));
}

TEST_F(SwimmingPool, TheRabbitHopsForwardThenBackOnceEachTap) {
    open({0, 0, 0, 0, 0});
    // Gives the number of the act frame now on the rabbit, or 0 when it shows some other picture,
    // which hop() skips.
    auto frameNow = [&]() {
        for (int n = kRabbitAct.first; n < kRabbitAct.first + kRabbitAct.count; ++n)
            if (shows(pool(kRabbit), std::string(kRabbitAct.prefix) + std::to_string(n) + ".png"))
                return n;
        return 0;
    };
    // The frames the rabbit shows from a tap until it is ready again, each change once.
    auto hop = [&]() {
        std::vector<int> seen;
        tapOn(kRabbit);
        // Keeps going while nothing has been seen yet, even if the rabbit reports ready, and gives
        // up after 600 frames so that a stuck rabbit fails the comparison instead of hanging the
        // test.
        for (int i = 0; i < 600 && (seen.empty() || !game->isReady(kRabbit)); ++i) {
            s.frames(1);
            const int n = frameNow();
            if (n && (seen.empty() || seen.back() != n)) seen.push_back(n);
        }
        s.advance(1);
        return seen;
    };
    EXPECT_EQ(hop(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The rabbit stays on frame 5 between taps, so the second hop starts with the 5 that ended the
    // first one.
    EXPECT_EQ(hop(), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(hop(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(SwimmingPool, TheLionDivesAndComesBackAtARandomPlace) {
    open({1, 0, 0});  // up high; line 0; then the pool side
    // Lets the lion reach its place first, because tapOn() aims at where the sprite is at that
    // moment.
    s.advance(0.5);
    tapOn(kLionBoard);
    EXPECT_TRUE(s.playedEffect("s185swimming/video/s185lion.mp3"));
    // The 2 s board, 1.95 s for the way into the water and 0.1 s of slack.
    s.advance(2 + 1.95 + 0.1);
    EXPECT_FALSE(pool(kLionBoard)->isVisible());
    EXPECT_TRUE(s.playedEffect(kLionDiveClip));
    s.advance(3.1);
    // The last scripted draw chose the pool side, so the other lion sprite is the one that shows,
    // and it is ready for a touch at once.
    EXPECT_TRUE(pool(kLionSide)->isVisible());
    EXPECT_FALSE(pool(kLionBoard)->isVisible());
    EXPECT_TRUE(game->isReady(kLionSide));
}

TEST_F(SwimmingPool, TheLionStaysUnderWaterThreeSecondsBeforeItShowsAgain) {
    open({1, 0, 0});  // up high; line 0; then the pool side
    s.advance(0.5);
    tapOn(kLionBoard);
    // Together with the 0.3 s below this brackets the return: still hidden at 6.8 s after the tap,
    // back by 7.1 s. A shorter or longer stay under water fails one of the two.
    s.advance(2 + 2.0 + 2.8);  // board, the way into the water, most of the time under it
    EXPECT_FALSE(pool(kLionBoard)->isVisible());
    EXPECT_FALSE(pool(kLionSide)->isVisible());
    s.advance(0.3);
    EXPECT_TRUE(pool(kLionSide)->isVisible());
}

TEST_F(SwimmingPool, TheBackgroundIsCentredAndStretchedAndBubblesStartAtTheTrunk) {
    open();
    size_t backgrounds = 0;
    for (const auto& child : game->getChildren()) {
        // The background is found by its draw order, and counting the matches makes the test fail
        // if it is absent or added twice.
        if (child->getZOrder() != kBackgroundZ) continue;
        ++backgrounds;
        EXPECT_EQ(child->getPosition(), Vec2(640, 384));
        EXPECT_FLOAT_EQ(child->getScaleX(), kBackgroundScaleX);
    }
    EXPECT_EQ(backgrounds, 1u);
    // No frame is stepped between this call and the checks, so the bubbles are read at their
    // starting point, before they drift.
    game->createPaoPao();
    for (int tag = kFirstBubble; tag < kFirstBubble + 3; ++tag) {
        stage::Node* bubble = game->getPoolBatch()->getChildByTag(tag);
        ASSERT_NE(bubble, nullptr) << tag;
        EXPECT_EQ(bubble->getPosition(), Vec2(480, 470)) << tag;
    }
}

TEST_F(SwimmingPool, HouseOfTheMapOpensThePoolAndTheBackKeyLeavesForTheMapReleasingItsSheets) {
    // Queued before the loading screen runs, as the pool it opens makes its first draw without the
    // test getting another chance.
    s.scriptRandom({0});
    s.run(SKLoading::scene(8));
    s.advance(1.6);
    ASSERT_NE(s.first<CZQSCSwimming>(), nullptr);
    auto* frames = stage::SpriteFrameCache::getInstance();
    // Checked while the pool is open, so that the absence of the same frames at the end proves a
    // release and not merely that they were not loaded.
    EXPECT_TRUE(frames->hasFrame("s185duck.png"));
    EXPECT_TRUE(frames->hasFrame("s185board.png"));
    s.back();
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));
    s.advance(2.7);
    EXPECT_EQ(s.first<CZQSCSwimming>(), nullptr);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
    EXPECT_FALSE(frames->hasFrame("s185duck.png"));
    EXPECT_FALSE(frames->hasFrame("s185board.png"));
}

}  // namespace
