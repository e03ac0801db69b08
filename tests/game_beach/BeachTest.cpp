// Scenario tests of the beach game: the hunt, detecting and revealing, the crab, the rings, the
// hint, the weather and the next hunt.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "BeachFixture.h"
#include "Game/s189sandbeach/ZQRainSprite.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "ZQLoadLevelLayer.h"
#include "ZQMarvoChooseLayer.h"
#include "ZQUserSingleton.h"

using namespace beachtest;
using namespace sandbeach;
using stage::Vec2;

namespace {

// Clip tied to the thing with tag 101. The reveal tests expect it beside kFind once that thing has
// come out.
constexpr const char* kCapClip = "s189sandbeach/audio/s189cap.mp3";

// Shared helpers for the scenario tests. A test opens the beach through the fixture, lets
// simulated time pass with advance or frames, acts through touches, and then reads nodes, sand
// list and recorded sounds. Since nothing moves between steps, the times are part of each test:
// changing one advance shifts every later check in that test.
class Beach : public BeachTest {
  protected:
    // The hint circles on the beach (the detector's own pulse ring is not one).
    std::vector<stage::Node*> hintCircles() const {
        // The parent test is what leaves out the detector's ring, which shows the same kind of
        // circle but hangs under the detector and not directly under the game.
        return s.findAll([this](stage::Node* n) {
            return n->getParent() == game && shows(dynamic_cast<stage::Sprite*>(n), kCircle);
        });
    }
    bool crabOnBeach() const { return game->getChildByTag(kTagCrab) != nullptr; }
};

TEST_F(Beach, BuildsTheBeachThenThingsPopUpTheSeaBuriesThemAndTheRingsFill) {
    open();
    EXPECT_EQ(s.musicPlayed(), std::vector<std::string>{kMusic});
    ASSERT_NE(game->getBackground(), nullptr);
    EXPECT_TRUE(shows(game->getBackground(), kSunnyBackground));
    EXPECT_FLOAT_EQ(game->getBackground()->getScaleX(), 1.25f);
    ASSERT_EQ(game->getSwimRings().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const ZQSwimSprite* ring = game->getSwimRings()[i].get();
        EXPECT_EQ(ring->getTag(), kRings[i].tag);
        EXPECT_EQ(ring->getParent(), game->getSeaStrip());
        EXPECT_EQ(ring->getPosition(), Vec2(kRings[i].x, kRings[i].y));
    }
    EXPECT_EQ(tool()->getPosition(), Vec2(1200, 273));
    EXPECT_FALSE(game->getQuestionButton()->isVisible());
    EXPECT_TRUE(shows(game->getWeatherFace(), kSunFace));
    EXPECT_TRUE(game->getIsSunny());

    s.advance(0.55);  // the things are placed, still hidden and small
    // The list keeps hiding order: five things with tags from 101 up, then the crab in the last
    // slot. Later tests rely on the crab being at index 5.
    ASSERT_EQ(sandTags(), (std::vector<int>{101, 102, 103, 104, 105, kTagCrab}));
    for (size_t i = 0; i < 5; ++i) {
        const stage::Sprite* thing = game->getSandThings()[i].get();
        EXPECT_EQ(thing->getPosition(), kPlaces[i]);
        EXPECT_FALSE(thing->isVisible());
        EXPECT_FLOAT_EQ(thing->getScale(), 0.1f);
    }
    EXPECT_EQ(game->getSandThings()[5]->getPosition(), kPlaces[5]);
    // The crab starts at scale 0, not 0.1 like the things, because it does not pop up with them.
    // That is also why only five kBegin sounds are expected below, for six entries in the list.
    EXPECT_FLOAT_EQ(game->getSandThings()[5]->getScale(), 0);
    EXPECT_EQ(game->getCrabName(), "s24crabfourbig");

    s.advance(2.5);  // 3.05 s: all five are out
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(game->getSandThings()[i]->isVisible());
        EXPECT_FLOAT_EQ(game->getSandThings()[i]->getScale(), 1);
    }
    EXPECT_EQ(count(kBegin), 5u);

    s.advance(2.0);  // 5.05 s: the sea has rolled over them
    EXPECT_EQ(game->getSea()->getPosition(), Vec2(640, 354));
    // This loop covers all six entries: the five things have shrunk from 1 back to 0, and the crab
    // has stayed at 0.
    for (const auto& thing : game->getSandThings()) EXPECT_FLOAT_EQ(thing->getScale(), 0);
    EXPECT_TRUE(s.playedEffect(kChange));
    EXPECT_EQ(count(kWave), 1u);
    EXPECT_EQ(game->getLion()->getChildren().size(), 1u) << "the lion's 'Let's find them!'";

    s.advance(4.6);  // 9.65 s: the sea has gone, the strip is up, the first icons grow
    EXPECT_EQ(count(kWave), 2u);
    EXPECT_EQ(game->getSea()->getPositionY(), -380);
    EXPECT_LT(game->getSea()->getOpacity(), 255);
    EXPECT_TRUE(game->getLion()->getChildren().empty());
    EXPECT_FALSE(game->getCanMove());

    s.advance(2.35);  // 12 s
    EXPECT_TRUE(game->getCanMove());
    EXPECT_EQ(tool()->getPosition(), kToolRest);
    EXPECT_TRUE(game->getQuestionButton()->isVisible());
    for (size_t i = 0; i < 5; ++i) {
        // An icon's tag is its thing's tag plus 100, so thing 101 has icon 201 in ring 0. While
        // the thing is unfound the frame number is 100 higher as well: 201 + 0 - 100 gives
        // s189thing101.png, and the find swaps it for s189thing1.png.
        auto* icon = game->getSwimRings()[i]->getChildByTag<stage::Sprite>(201 + int(i));
        ASSERT_NE(icon, nullptr) << "ring " << i;
        EXPECT_TRUE(shows(icon, "s189thing" + std::to_string(201 + i - 100) + ".png"));
        EXPECT_EQ(icon->getPosition(), Vec2(58, 56));
        EXPECT_FLOAT_EQ(icon->getScale(), 1);
    }
}

TEST_F(Beach, OnlyTheShellsReactBeforeTheDetectorArrives) {
    open();
    s.advance(6.0);  // the things are buried, the detector still waits at the edge
    // Clearing here drops the sounds of the opening, so the empty effects list checked below
    // speaks only for the gestures in this phase.
    s.clearAudio();
    s.tap(game->getShellA()->getPosition());
    EXPECT_GT(game->getShellA()->numberOfRunningActions(), 0u);
    EXPECT_EQ(game->getShellB()->numberOfRunningActions(), 0u);

    const Vec2 toolAt = tool()->getPosition();
    // The press lands exactly on the detector and moves on towards a buried thing, so only the
    // closed search phase can explain why no drag and no reveal begins.
    s.press(toolAt.x, toolAt.y);
    s.move(kPlaces[3].x + 120, kPlaces[3].y - 80);
    EXPECT_EQ(tool()->getPosition(), toolAt);
    EXPECT_FALSE(game->getIsDragging());
    EXPECT_EQ(game->getRevealTag(), 0);
    s.release(kPlaces[3].x + 120, kPlaces[3].y - 80);
    s.tap(kHintButton);  // hidden: no hint, no click
    EXPECT_TRUE(s.effectsPlayed().empty());
    EXPECT_TRUE(hintCircles().empty());

    // Once searching, a shell still hops, and a touch beside the detector moves nothing.
    s.advance(kSearchStarts - 6.2);
    ASSERT_TRUE(game->getCanMove());
    s.tap(game->getShellB()->getPosition());
    EXPECT_GT(game->getShellB()->numberOfRunningActions(), 0u);
    // A drag has to begin on the detector. This one starts 400 points left of and above the bare
    // sand and ends on it, so neither the detector nor its moving sound may react.
    s.press(kBareSand.x - 400, kBareSand.y + 400);
    s.move(kBareSand.x, kBareSand.y);
    s.release(kBareSand.x, kBareSand.y);
    EXPECT_EQ(tool()->getPosition(), kToolRest);
    EXPECT_FALSE(s.playedEffect(kMove));
}

TEST_F(Beach, HoldingTheCoilOverAThingRevealsItAndItFliesIntoItsRing) {
    openForSearch();
    s.clearAudio();
    holdCoilOn(kPlaces[0]);
    EXPECT_TRUE(game->getIsDragging());
    EXPECT_EQ(game->getRevealTag(), 101);
    EXPECT_TRUE(s.playedEffect(kAlarm));
    EXPECT_TRUE(s.playedEffect(kMove));
    EXPECT_TRUE(tool()->getPulseCircle()->isVisible());
    bool red = false, green = false;
    // The lights are on for only part of the time, so visibility is collected with |= frame by
    // frame. The loop header checks the current frame first and then steps one frame.
    for (int i = 0; i < 81; ++i, s.frames(1)) {
        red |= tool()->getRedLight()->isVisible();
        green |= tool()->getGreenLight()->isVisible();
    }
    EXPECT_TRUE(red) << "the red light blinks";
    EXPECT_TRUE(green) << "then the green one shows";
    // The 81 frames already spent are taken off, so the hold lasts kRevealDone in total, counted
    // from the moment the coil reached the thing.
    s.advance(kRevealDone - 81 * Scenario::kFrame);
    stage::Sprite* cap = game->getChildByTag<stage::Sprite>(101);
    ASSERT_NE(cap, nullptr);
    EXPECT_FLOAT_EQ(cap->getScale(), 1);
    // A found thing leaves the sand list at once but remains a child of the beach, which is why
    // cap can still be followed through its word board and flight.
    EXPECT_EQ(sandTags(), (std::vector<int>{102, 103, 104, 105, kTagCrab}));
    EXPECT_EQ(game->getRevealTag(), 0);
    EXPECT_TRUE(s.playedEffect(kFind));
    EXPECT_TRUE(s.playedEffect(kCapClip));
    ASSERT_EQ(cap->getChildren().size(), 1u) << "the word board";
    EXPECT_TRUE(shows(dynamic_cast<stage::Sprite*>(cap->getChildren()[0]->getChildren()[0].get()),
                      "s189sen1.png"));
    lift();
    EXPECT_FALSE(game->getIsDragging());
    EXPECT_FALSE(tool()->getPulseCircle()->isVisible());
    EXPECT_TRUE(stopped(lastHandle(kMove)));

    // After the lift the thing first shows its word board, then drops the board and flies. The 2 s
    // cover the board, and the next second covers the flight and the swap of the ring's icon.
    s.advance(2.0);
    EXPECT_TRUE(cap->getChildren().empty());
    EXPECT_TRUE(s.playedEffect(kDrop));
    s.advance(1.0);  // about 0.6 s of flight
    EXPECT_EQ(game->getChildByTag(101), nullptr);
    auto* icon = game->getSwimRings()[0]->getChildByTag<stage::Sprite>(201);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(shows(icon, "s189thing1.png"));
    EXPECT_TRUE(game->getCanMove());
}

// The order matters: caseName uses the value as an index into its list of words, so a new way of
// leaving needs a word at the same position there.
enum class Leave { Lift, MoveAway, LostTouch };
// One way of ending a hold. The turning point is about 1.2 s after the coil finds the thing:
// before it a lift or a move away cancels the reveal, after it the thing comes out anyway.
struct RevealCase {
    const char* what;
    Leave leave;
    double after;  // seconds after the coil found it
    bool found;
};

// "seven places" -> "SevenPlaces": a case's words as a test name.
std::string camelName(const char* words) {
    std::string name;
    bool start = true;
    for (const char* c = words; *c; ++c) {
        // The cast is needed because isalnum and toupper are undefined for negative char values.
        // Anything that is not a letter or digit is dropped, since test names may not contain it,
        // and makes the next kept character a capital.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        start = false;
    }
    return name;
}

// Builds the name from the way of leaving and the time: Lift at 0.6 gives LiftBeforeShowing,
// MoveAway at 1.25 gives MoveWhileGrowing. Names must be unique within a suite, so a second Lift
// case below 1.2 s would clash.
std::string caseName(const RevealCase& c) {
    const char* how[] = {"Lift", "Move", "LostTouch"};
    return std::string(how[static_cast<int>(c.leave)]) +
           (c.after < 1.2 ? "BeforeShowing" : "WhileGrowing");
}

class RevealEnds : public Beach, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(RevealEnds, BeforeTheThingShowsItStaysBuriedOnceItGrowsItComesOut) {
    const RevealCase& c = GetParam();
    openForSearch();
    holdCoilOn(kPlaces[0]);
    // The handle is taken before the finger leaves, so that the later checks ask about this very
    // alarm and not one started by a second find.
    const unsigned alarm = lastHandle(kAlarm);
    s.advance(c.after);
    if (c.leave == Leave::Lift) {
        lift();
    } else if (c.leave == Leave::MoveAway) {
        moveCoilTo(kBareSand);
    } else {
        // A cancel is reported at the finger's position, not the coil's, so the coil centre is
        // converted back to the touch that holds it there.
        const Vec2 at = touchFor(coilCentre());
        s.cancel(at.x, at.y);
        EXPECT_FALSE(game->getIsDragging());
        EXPECT_FALSE(tool()->getPulseCircle()->isVisible());
    }
    stage::Sprite* cap = game->getChildByTag<stage::Sprite>(101);
    ASSERT_NE(cap, nullptr);
    // Runs to the time at which an undisturbed reveal would be finished, and at least 0.2 s
    // further, so a late leave still gets some frames to take effect.
    s.advance(std::max(0.2, kRevealDone - c.after));
    if (c.found) {
        EXPECT_FLOAT_EQ(cap->getScale(), 1);
        EXPECT_EQ(sandThing(101), nullptr);
        EXPECT_TRUE(s.playedEffect(kFind));
        EXPECT_TRUE(s.playedEffect(kCapClip));
        EXPECT_FALSE(stopped(alarm));
    } else {
        EXPECT_EQ(game->getRevealTag(), 0);
        EXPECT_EQ(sandThing(101), cap);
        EXPECT_TRUE(stopped(alarm));
        EXPECT_FALSE(tool()->getRedLight()->isVisible());
        // The extra 2 s show that the cancelled reveal does not merely pause: no delayed growing
        // or find sound may follow.
        s.advance(2.0);
        EXPECT_FLOAT_EQ(cap->getScale(), 0) << "it stays buried";
        EXPECT_FALSE(s.playedEffect(kFind));
        // And it can be found again.
        if (c.leave == Leave::Lift)
            holdCoilOn(kPlaces[0]);
        else
            moveCoilTo(kPlaces[0]);
        // The two ways back differ because of the finger: after a lift it must press the detector
        // again, while after a move away it is still down and only has to move.
        EXPECT_EQ(game->getRevealTag(), 101);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beach, RevealEnds,
    ::testing::Values(RevealCase{"lift before it shows", Leave::Lift, 0.6, false},
                      RevealCase{"move away before it shows", Leave::MoveAway, 1.0, false},
                      RevealCase{"lift while it grows", Leave::Lift, 1.25, true},
                      RevealCase{"move away while it grows", Leave::MoveAway, 1.25, true},
                      // A lost touch lets a reveal go on.
                      RevealCase{"touch lost before it shows", Leave::LostTouch, 0.6, true}),
    [](const auto& info) { return caseName(info.param); });

TEST_F(Beach, MovingOnWhileAThingFinishesGrowingDoesNotHoldItBack) {
    openForSearch();
    holdCoilOn(kPlaces[0]);
    // Just past the 1.2 s at which growing starts, so the first move away already meets a growing
    // thing. The twelve targets are 3 points apart, which makes each step a real move.
    s.advance(1.22);
    // The finger keeps moving away, one step every frame.
    for (int i = 0; i < 12; ++i) moveCoilTo(kBareSand + Vec2(float(i) * 3, 0));
    EXPECT_EQ(sandThing(101), nullptr);
    // The growing and the early completion each play the sound once. A higher count would mean
    // that later moves completed the same find again.
    EXPECT_EQ(count(kFind), 2u) << "once as it grew, once as it was completed";
}

// With inOrder(1) the things lie at places 0 to 4 and the crab at place 5. The crab leaves the
// sand list like a find, but it gets no find sound and does not count towards the end of the hunt,
// so the detector stays usable.
TEST_F(Beach, TheCrabRunsOffWithoutEndingTheHunt) {
    openForSearch(inOrder(1));
    s.clearAudio();
    holdCoilOn(kPlaces[5]);
    EXPECT_EQ(game->getRevealTag(), kTagCrab);
    stage::Sprite* crab = game->getChildByTag<stage::Sprite>(kTagCrab);
    ASSERT_NE(crab, nullptr);
    s.advance(0.35);
    EXPECT_TRUE(shows(crab, "s24crabfourbig2.png")) << "it walks at once";
    s.advance(kRevealDone - 0.35);
    lift();
    EXPECT_TRUE(s.playedEffect(kCrabOuch));
    EXPECT_FALSE(s.playedEffect(kFind));
    // The handle is kept now because the run sound should stop when the crab is gone. A zero
    // handle would make that later check meaningless, hence the assert.
    const unsigned run = lastHandle(kCrabRun);
    ASSERT_NE(run, 0u);
    EXPECT_EQ(sandTags(), (std::vector<int>{101, 102, 103, 104, 105}));
    EXPECT_TRUE(game->getCanMove());
    EXPECT_TRUE(game->getQuestionButton()->isVisible());
    EXPECT_GT(crab->getPositionX(), kPlaces[5].x);
    s.advance(0.8);  // 200 units at 250 a second
    EXPECT_FALSE(crabOnBeach());
    EXPECT_TRUE(stopped(run));
    EXPECT_TRUE(game->getCanMove());
}

TEST_F(Beach, TheFifthThingEndsTheHuntWithTheCrabStillBuriedAndANewHuntBegins) {
    openForSearch(inOrder(1));
    for (int i = 0; i < 4; ++i) findAt(kPlaces[size_t(i)]);
    EXPECT_TRUE(game->getCanMove());
    // The draws must be scripted before the fifth find, because the game draws the next hunt by
    // itself a few seconds later. This is the LastEachTime list of HuntDrawing, so things 117 down
    // to 113 are expected.
    s.scriptRandom({5, 16, 4, 15, 3, 14, 2, 13, 1, 12, 0});  // the next hunt
    s.clearAudio();
    findAt(kPlaces[4]);
    EXPECT_FALSE(game->getCanMove());
    EXPECT_FALSE(game->getQuestionButton()->isVisible());
    // The hunt ends when the five things are found. The crab is still in the list at this point
    // and is removed only when the end sound plays.
    EXPECT_EQ(sandTags(), std::vector<int>{kTagCrab});
    s.advance(0.4);
    EXPECT_EQ(tool()->getPosition(), kToolRest);
    EXPECT_FALSE(s.playedEffect(kEnd));
    // With the 0.4 s above this makes 2.05 s, just past the 2 s pause between the last find and
    // the end of the hunt.
    s.advance(1.65);  // 2 s after the find
    EXPECT_TRUE(s.playedEffect(kEnd));
    EXPECT_FALSE(crabOnBeach());
    EXPECT_TRUE(game->getSandThings().empty());
    EXPECT_EQ(game->getSea()->getOpacity(), 255);

    s.advance(2.05);  // the rings sink
    EXPECT_LT(game->getSeaStrip()->getPositionY(), 0);
    s.advance(1.0);  // new things, the rings emptied
    EXPECT_EQ(sandTags(), (std::vector<int>{117, 116, 115, 114, 113, kTagCrab}));
    EXPECT_EQ(game->getCrabName(), "s24crabfourbigr");
    for (const auto& ring : game->getSwimRings()) EXPECT_TRUE(ring->getChildren().empty());
    EXPECT_FALSE(game->getCanMove());
    s.advance(11.0);  // the sea buries them, the detector comes back
    EXPECT_TRUE(game->getCanMove());
    // Ring 0 belongs to the first thing hidden: tag 117 plus 100 gives the icon 217.
    EXPECT_NE(game->getSwimRings()[0]->getChildByTag(217), nullptr);
}

struct HuntDraws {
    // Eleven numbers: a place and then a thing for each of the five things, and a last one that
    // chooses the crab's look. The crab's place needs no draw, as it is the one left over.
    std::vector<uint32_t> draws;
    std::vector<int> tags;       // in hiding order
    std::vector<size_t> places;  // of the five things
    size_t crabPlace;
    const char* crab;
};

class HuntDrawing : public Beach, public ::testing::WithParamInterface<HuntDraws> {};

TEST_P(HuntDrawing, FiveDifferentThingsAtFiveOfSixPlacesAndTheCrabOnTheSixth) {
    const HuntDraws& h = GetParam();
    open(h.draws);
    s.advance(0.55);
    ASSERT_EQ(game->getSandThings().size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game->getSandThings()[i]->getTag(), h.tags[i]) << i;
        EXPECT_EQ(game->getSandThings()[i]->getPosition(), kPlaces[h.places[i]]) << i;
        EXPECT_TRUE(shows(game->getSandThings()[i].get(),
                          "s189thing" + std::to_string(h.tags[i] - 100) + ".png"));
    }
    EXPECT_EQ(game->getSandThings()[5]->getTag(), kTagCrab);
    EXPECT_EQ(game->getSandThings()[5]->getPosition(), kPlaces[h.crabPlace]);
    EXPECT_EQ(game->getCrabName(), h.crab);
    EXPECT_TRUE(shows(game->getSandThings()[5].get(), std::string(h.crab) + "1.png"));
}

// The names follow the order of the Values list below, so a case added or moved there needs the
// same change here.
std::string huntName(size_t index) {
    const char* names[] = {"InOrder", "LastEachTime", "LargeDraws"};
    return names[index];
}

// Each draw picks from what is still left, so the divisor shrinks. In the third case 8 % 6 takes
// place 2 and 40 % 17 takes index 6, thing 107. Then 7 % 5 is index 2 of places 0, 1, 3, 4, 5,
// which is place 3, and 33 % 16 is index 1, thing 102. The last draw gives s24crabfourbigr for 0
// and s24crabfourbig for the odd values used here.
INSTANTIATE_TEST_SUITE_P(
    Beach, HuntDrawing,
    ::testing::Values(
        HuntDraws{inOrder(1), {101, 102, 103, 104, 105}, {0, 1, 2, 3, 4}, 5, "s24crabfourbig"},
        // The last place and thing each time.
        HuntDraws{{5, 16, 4, 15, 3, 14, 2, 13, 1, 12, 0},
                  {117, 116, 115, 114, 113},
                  {5, 4, 3, 2, 1},
                  0,
                  "s24crabfourbigr"},
        // Large draws are taken modulo what is left: place 8 % 6, thing 40 % 17, ...
        HuntDraws{{8, 40, 7, 33, 4000000001u, 16, 3, 3, 4294967295u, 7, 0xfffffff3u},
                  {107, 102, 103, 106, 112},
                  {2, 3, 1, 0, 5},
                  4,
                  "s24crabfourbig"}),
    [](const auto& info) { return huntName(info.index); });

// Uses seeds in place of scripted draws, so it checks the rule and not particular results. It does
// without the fixture because each seed needs a Scenario of its own.
TEST(BeachDraws, AnyDrawsGiveSixDifferentSpritesAtSixDifferentPlaces) {
    for (uint32_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        Scenario::Options options;
        options.seed = seed;
        Scenario s(options);
        s.run(ZQSandBeach::scene());
        s.advance(0.55);
        auto* beach = s.first<ZQSandBeach>();
        ASSERT_NE(beach, nullptr);
        std::set<int> tags;
        std::set<std::pair<float, float>> places;
        for (const auto& thing : beach->getSandThings()) {
            tags.insert(thing->getTag());
            places.insert({thing->getPositionX(), thing->getPositionY()});
        }
        // A set keeps equal entries once, so a size of 6 means that no two of the six share a tag,
        // or below, a place.
        EXPECT_EQ(tags.size(), 6u);
        EXPECT_EQ(places.size(), 6u) << "the crab takes the sixth place";
    }
}

TEST_F(Beach, TheHintPointsAtTheFirstUnfoundThingAndASecondPressOnlyClicks) {
    openForSearch();
    s.clearAudio();
    s.tap(kHintButton);
    ASSERT_EQ(hintCircles().size(), 1u);
    EXPECT_EQ(hintCircles()[0]->getPosition(), kPlaces[0]);
    EXPECT_LT(hintCircles()[0]->getScale(), 0.2f) << "it grows from small";
    EXPECT_TRUE(game->getHintShowing());
    // The second press comes while the first hint is still pulsing. It clicks again, but must
    // neither add a circle nor restart the one shown.
    s.advance(0.5);
    s.tap(kHintButton);
    EXPECT_EQ(hintCircles().size(), 1u);
    EXPECT_EQ(count(kClick), 2u);
    // Two pulses take 3.4 s, and 0.5 + 3.0 = 3.5 s have passed since the first press. Had the
    // second press restarted the hint, the circle would still be there.
    s.advance(3.0);  // two pulses of 1.7 s
    EXPECT_TRUE(hintCircles().empty());
    EXPECT_FALSE(game->getHintShowing());

    // Once the first thing has left the sand list, the second one is at its front, so the hint
    // moves on to place 1.
    findAt(kPlaces[0]);
    s.tap(kHintButton);
    ASSERT_EQ(hintCircles().size(), 1u);
    EXPECT_EQ(hintCircles()[0]->getPosition(), kPlaces[1]);
}

TEST_F(Beach, TheDetectorPushesRingsUnderAndTheySpringBackAndRockAgain) {
    openForSearch();
    ZQSwimSprite* first = game->getSwimRings()[0].get();
    ZQSwimSprite* last = game->getSwimRings()[4].get();
    s.press(kToolRest.x, kToolRest.y);
    // The height changes by one point per step, so every call is a real move and the detector
    // keeps pressing on the ring.
    for (int i = 0; i < 4; ++i) s.move(300, 20 + float(i));  // low over the first ring
    EXPECT_LT(first->getPositionY(), first->homePosition.y);
    EXPECT_EQ(last->getPosition(), last->homePosition);
    s.release(300, 20);
    EXPECT_LT(first->getPositionY(), first->homePosition.y) << "the detector still lies on it";
    // Taken away again, the detector lets the ring come back up.
    const Vec2 on = tool()->getPosition();
    // The press goes to where the detector is now, since only a touch on it starts a drag.
    s.press(on.x, on.y);
    s.move(900, 400);
    s.release(900, 400);
    s.advance(1.1);
    EXPECT_EQ(first->getPosition(), first->homePosition);
    const float angle = first->getRotation();
    // Position alone would not show that the ring is alive again: it sits at home, and only its
    // changing angle proves that the rocking has resumed.
    s.advance(0.4);
    EXPECT_NE(first->getRotation(), angle) << "it rocks again";
}

TEST_F(Beach, WhileTheDetectorMovesOnAPushedRingComesBackAndTheOthersKeepRocking) {
    openForSearch();
    ZQSwimSprite* first = game->getSwimRings()[0].get();
    ZQSwimSprite* last = game->getSwimRings()[4].get();
    s.press(kToolRest.x, kToolRest.y);
    for (int i = 0; i < 4; ++i) s.move(300, 20 + float(i));
    ASSERT_LT(first->getPositionY(), first->homePosition.y);
    // The finger stays down and keeps moving, away from every ring: each move asks the rings
    // home again, which must neither restart a ring on its way nor stop one rocking at home.
    float angle = last->getRotation();
    // The x value switches between 900 and 901 so that each step counts as a move. The angle is
    // compared every 11 moves, which gives six checks that the untouched ring has not stood still.
    for (int i = 1; i <= 66; ++i) {
        s.move(900 + float(i % 2), 400);
        if (i % 11 == 0) {
            EXPECT_NE(last->getRotation(), angle) << "still rocking after " << i << " moves";
            angle = last->getRotation();
        }
    }
    EXPECT_EQ(first->getPosition(), first->homePosition);
    s.release(900, 400);
}

TEST_F(Beach, LiftingTheDetectorBeforeAThingIsOutStopsItsLightsWithNothingFound) {
    openForSearch();
    holdCoilOn(kPlaces[0]);
    s.advance(0.3);
    auto* red = tool()->getChildByTag(kRedLight.tag);
    auto* green = tool()->getChildByTag(kGreenLight.tag);
    ASSERT_TRUE(red->isVisible()) << "the red light blinks over a thing";
    lift();
    // Every frame is checked, because a blink left running would show for only some of them and a
    // single look at the end could miss it.
    for (int i = 0; i < 150; ++i) {  // past the blinks and the green light that ends them
        s.frames(1);
        ASSERT_FALSE(red->isVisible() || green->isVisible()) << "frame " << i;
    }
    EXPECT_NE(sandThing(101), nullptr);
}

TEST_F(Beach, ADetectorWithPartsMissingFromThePackStillWorksAndOneWithoutItsFrameIsNone) {
    open();
    auto* frames = stage::SpriteFrameCache::getInstance();
    // The beach is opened first because that loads the frames into the shared cache. Removing
    // three of the detector's five part frames leaves two children to be built.
    for (const ToolPart& part : {kPulse, kCoil, kRedLight})
        frames->removeSpriteFrameByName(part.frame);
    auto partial = ZQToolSprite::CreateSpriteWithFrameName(kToolFrame);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getChildren().size(), 2u);  // the handle and the green light
    // These calls use the pulse ring and the red light, which do not exist here, so they have to
    // cope with absent parts. Without a coil its rectangle has size zero.
    partial->moreSpriteCircle();
    partial->moreSpriteStop();
    partial->redLightBlik();
    EXPECT_EQ(partial->coilRect().size, stage::Size());

    frames->removeSpriteFrameByName(kToolFrame);
    // The parts are optional but the detector's own frame is not: without it the factory returns
    // null, which a caller has to check.
    EXPECT_EQ(ZQToolSprite::CreateSpriteWithFrameName(kToolFrame), nullptr);
}

TEST_F(Beach, RainComesDuringARevealWithoutStoppingItAndKeepsOneLoop) {
    openForSearch();
    holdCoilOn(kPlaces[0]);
    s.advance(0.5);
    // Another finger on the weather button; the first keeps the detector.
    s.press(kWeatherAt.x, kWeatherAt.y, harness::Finger{1});
    s.release(kWeatherAt.x, kWeatherAt.y, harness::Finger{1});
    EXPECT_FALSE(game->getIsSunny());
    // The id is kept because the loop is started afresh with the next hunt, and the old handle is
    // then needed to show that its sound was stopped.
    const unsigned rain = game->getRainSoundId();
    EXPECT_NE(rain, 0u);
    EXPECT_EQ(rain, lastHandle(kRainLoop));
    EXPECT_TRUE(shows(game->getWeatherFace(), kRainFace));
    EXPECT_TRUE(shows(game->getBackground(), kRainyBackground));
    EXPECT_EQ(game->getRevealTag(), 101);
    s.advance(kRevealDone - 0.5);
    EXPECT_EQ(sandThing(101), nullptr) << "the cap came out in the rain";
    // The streaks alternate between two pictures, so the flag is remembered and compared after 0.3
    // s, within which it must have flipped an odd number of times.
    const bool frame = game->getRainSprite()->getSecondFrame();
    s.advance(0.3);
    EXPECT_NE(game->getRainSprite()->getSecondFrame(), frame) << "the streaks take turns";
    EXPECT_EQ(game->getRainSprite()->getOpacity(), 255);
    EXPECT_EQ(game->getRainSprite()->getSplash()->getOpacity(), 255);
    // The streaks stand on the beach from 10 points above its bottom edge, across its width.
    const stage::Rect streaks = game->getRainSprite()->boundingBox();
    EXPECT_EQ(streaks.origin, Vec2(0, 10));
    EXPECT_GE(streaks.size.width, 1280);
    lift();

    // The next hunt's detector restarts the loop: the old one stops, the new one is kept.
    for (size_t i = 1; i < 5; ++i) findAt(kPlaces[i]);
    // Adds up the phases from the last find to the next search, 16.55 s in total. The new-hunt
    // test above waits 0.4 + 1.65 + 2.05 + 1 + 11 = 16.1 s for the same stretch.
    s.advance(2.05 + 2 + 1 + 3 + 8.5);
    ASSERT_TRUE(game->getCanMove());
    EXPECT_TRUE(stopped(rain));
    EXPECT_NE(game->getRainSoundId(), rain);
    EXPECT_EQ(game->getRainSoundId(), lastHandle(kRainLoop));

    s.tap(kWeatherAt);
    EXPECT_TRUE(game->getIsSunny());
    EXPECT_EQ(game->getRainSoundId(), 0u);
    EXPECT_TRUE(stopped(lastHandle(kRainLoop)));
    EXPECT_TRUE(shows(game->getBackground(), kSunnyBackground));
    s.advance(1.05);
    EXPECT_EQ(game->getRainSprite()->getOpacity(), 0);
}

// The parameter is true for the home button and false for the back key. Both must leave the beach
// in the same way.
class Leaving : public Beach, public ::testing::WithParamInterface<bool> {};

TEST_P(Leaving, TheHomeButtonOrTheBackKeyStopsSoundsOpensTheMapAndReleasesTheBeach) {
    openForSearch();
    holdCoilOn(kPlaces[0]);
    // Emptied just before leaving, so that the first three records below are the ones made by the
    // exit itself.
    s.clearAudio();
    if (GetParam()) {
        // Another finger; the first still holds the detector.
        s.press(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY, harness::Finger{1});
        s.release(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY, harness::Finger{1});
    } else {
        s.back();
    }
    ASSERT_GE(s.audio().size(), 3u);
    // The order is the point: effects are stopped before the click is played, because the other
    // way round the click would be silenced too.
    EXPECT_EQ(s.audio()[0].op, "stopAllEffects");
    EXPECT_EQ(s.audio()[1].path, kClick);
    EXPECT_EQ(s.audio()[2].op, "stopMusic");
    s.advance(1.1 + 1.6);
    EXPECT_EQ(s.first<ZQSandBeach>(), nullptr);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
    for (const char* frame : {"s189thing1.png", "s189bg1.png", "s189sen1.png"})
        EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame(frame)) << frame;
    EXPECT_EQ(stage::TextureCache::getInstance()->textureForKey(
                  "s189sandbeach/images/s189otherSprites.png"),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Beach, Leaving, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "HomeButton" : "BackKey"; });

// A usable count of 0 stands for the fallback and not for an empty result: the loader is then
// expected to return the six built-in places.
struct PlacesFile {
    const char* what;
    const char* text;  // null: no file
    size_t usable;     // 0: the built-in six
};

class HidingPlaces : public ::testing::TestWithParam<PlacesFile> {};

TEST_P(HidingPlaces, AFileWithFewerThanSixUsablePlacesGivesTheBuiltInSix) {
    const PlacesFile& f = GetParam();
    Scenario s;
    const std::string path = s.writablePath() + "places.plist";
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before the loader opens it.
    if (f.text) std::ofstream(path) << f.text;
    const std::vector<Vec2> places = ZQSandBeach::loadHidingPlaces(path);
    if (f.usable) {
        EXPECT_EQ(places.size(), f.usable);
        // The first entry is 11, 22 in both usable files. In one it is written as 11.9 and 22.2,
        // so this also shows that fractions are cut off and not rounded up.
        EXPECT_EQ(places.front(), Vec2(11, 22));
        return;
    }
    ASSERT_EQ(places.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(places[i], kPlaces[i]);
    bool logged = false;
    // Falling back must leave a trace: at least one log line has to name the file.
    for (const std::string& line : stage::Log::lines())
        logged |= line.find("places.plist") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The # operator turns the arguments into text exactly as written, so 11.9 ends up inside an
// integer element, which the case with reals depends on.
#define PLACE(x, y) \
    "<dict><key>x</key><integer>" #x "</integer><key>y</key><integer>" #y "</integer></dict>"
// Joins neighbouring string literals, so body must consist of literals only. The commas in
// PLACE(11, 22) sit inside its own parentheses, and PLIST therefore still sees one argument.
#define PLIST(body) "<plist version=\"1.0\">" body "</plist>"

// Six usable places is the limit: seven are all kept and six suffice, but five are discarded as a
// whole. In the last case seven entries are listed, yet two are unusable, which leaves five and
// gives the built-in set.
INSTANTIATE_TEST_SUITE_P(
    Beach, HidingPlaces,
    ::testing::Values(
        PlacesFile{"seven places",
                   PLIST("<array>" PLACE(11, 22) PLACE(1, 2) PLACE(3, 4) PLACE(5, 6) PLACE(7, 8)
                             PLACE(9, 10) PLACE(12, 13) "</array>"),
                   7},
        PlacesFile{"reals read as integers",
                   PLIST("<array>" PLACE(11.9, 22.2) PLACE(1, 2) PLACE(3, 4) PLACE(5, 6) PLACE(7, 8)
                             PLACE(9, 10) "</array>"),
                   6},
        PlacesFile{"no file", nullptr, 0},
        PlacesFile{"not a property list", "this is not xml <", 0},
        PlacesFile{"a dictionary at the root",
                   PLIST("<dict><key>x</key><integer>1</integer></dict>"), 0},
        PlacesFile{"only five places",
                   PLIST("<array>" PLACE(11, 22) PLACE(1, 2) PLACE(3, 4) PLACE(5, 6)
                             PLACE(7, 8) "</array>"),
                   0},
        PlacesFile{
            "entries without y or not dictionaries",
            PLIST("<array>" PLACE(11, 22) PLACE(1, 2) PLACE(3, 4) PLACE(5, 6)
                      PLACE(7, 8) "<dict><key>x</key><integer>9</integer></dict><string>x</string>"
                                  "</array>"),
            0}),
    [](const auto& info) { return camelName(info.param.what); });

}  // namespace

namespace {

// Three ways into the beach are tried, each in its own block so that one Scenario is destroyed
// before the next one starts.
TEST(BeachEntry, LoadingScreenThreeAndLevelFourOpenTheBeach) {
    {
        Scenario s;
        s.run(SKLoading::scene(scenes::kBeach));
        // The loading screen needs time before it moves on, hence 1.6 s here, while the other two
        // entries open the beach within three frames.
        s.advance(1.6);
        EXPECT_NE(s.first<ZQSandBeach>(), nullptr);
    }
    {
        Scenario s;
        s.run(ZQLoadLevelLayer::scene(4));
        s.frames(3);
        EXPECT_NE(s.first<ZQSandBeach>(), nullptr);
    }
    {
        // The host asks for catalogue id 73 once the home screen has been shown.
        Scenario s;
        // The boot has to succeed first, because the request is made from the state after the home
        // screen. It goes through deliver, as a call coming from the host and not from a touch.
        ASSERT_TRUE(s.boot());
        s.deliver([] { ZQUserSingleton::jniCallBack_openTheLevel(73); });
        s.frames(3);
        EXPECT_NE(s.first<ZQSandBeach>(), nullptr);
    }
}

}  // namespace
