/*
 * Runs actions on nodes for an exact number of frames and compares the node with values worked out
 * by hand. A frame is a sixtieth of a second, so 30 frames are the middle of a one-second action
 * and 60 its end. A table covers the actions that change a value; the other tests cover time
 * carried between parts, stopping by tag or handle, and nodes that leave the stage or vanish while
 * actions run. Many expectations hold only if no part of a frame is lost, so frame counts and
 * durations must be changed together.
 */
#include <cmath>
#include <functional>

#include "CoreFixture.h"

namespace stage::test {
namespace {

using ActionsTest = CoreTest;

// One property of a node as two numbers, so one table covers position, scale, angle, colour...
using Probe = std::function<Vec2(const Node&)>;
const Probe kPosition = [](const Node& n) { return n.getPosition(); };
const Probe kScale = [](const Node& n) { return Vec2(n.getScaleX(), n.getScaleY()); };
// A property with a single number leaves the second at 0, and its table rows do the same.
const Probe kRotation = [](const Node& n) { return Vec2(n.getRotation(), 0); };
const Probe kOpacity = [](const Node& n) { return Vec2(n.getOpacity(), 0); };
const Probe kRedGreen = [](const Node& n) { return Vec2(n.getColor().r, n.getColor().g); };

// One row of the table. The action comes from a function, so each run gets a fresh object, and
// setup puts the node in its starting state before the action is run.
struct ValueCase {
    const char* name;
    std::function<void(Node&)> setup;
    std::function<Ptr<FiniteTimeAction>()> make;  // every action lasts 1 s
    Probe probe;
    Vec2 start, middle, end;
};

// The middle values follow from progress 0.5. One jump of height 50 is at its top there, so JumpBy
// gives y 50. JumpTo makes two jumps and is just landing between them, so only half of its rise of
// 20 is left: y 10. Colour and opacity halves are written as whole numbers, 127 for 127.5.
const ValueCase kValueCases[] = {
    {"MoveTo",
     [](Node&) {},
     [] { return MoveTo::create(1, Vec2(100, 50)); },
     kPosition,
     {0, 0},
     {50, 25},
     {100, 50}},
    {"MoveBy",
     [](Node& n) { n.setPosition(10, 10); },
     [] { return MoveBy::create(1, Vec2(100, 0)); },
     kPosition,
     {10, 10},
     {60, 10},
     {110, 10}},
    {"ScaleTo", [](Node&) {}, [] { return ScaleTo::create(1, 3); }, kScale, {1, 1}, {2, 2}, {3, 3}},
    {"ScaleToXY",
     [](Node&) {},
     [] { return ScaleTo::create(1, 2, 4); },
     kScale,
     {1, 1},
     {1.5f, 2.5f},
     {2, 4}},
    {"ScaleBy",
     [](Node& n) { n.setScale(2); },
     [] { return ScaleBy::create(1, 2, 0.5f); },
     kScale,
     {2, 2},
     {3, 1.5f},
     {4, 1}},
    {"RotateBy",
     [](Node&) {},
     [] { return RotateBy::create(1, 720); },
     kRotation,
     {0, 0},
     {360, 0},
     {720, 0}},
    {"RotateTo",
     [](Node& n) { n.setRotation(30); },
     [] { return RotateTo::create(1, 90); },
     kRotation,
     {30, 0},
     {60, 0},
     {90, 0}},
    {"FadeIn",
     [](Node& n) { n.setOpacity(0); },
     [] { return FadeIn::create(1); },
     kOpacity,
     {0, 0},
     {127, 0},
     {255, 0}},
    {"FadeOut",
     [](Node&) {},
     [] { return FadeOut::create(1); },
     kOpacity,
     {255, 0},
     {127, 0},
     {0, 0}},
    {"FadeTo",
     [](Node& n) { n.setOpacity(200); },
     [] { return FadeTo::create(1, 100); },
     kOpacity,
     {200, 0},
     {150, 0},
     {100, 0}},
    {"TintTo",
     [](Node&) {},
     [] { return TintTo::create(1, 0, 100, 200); },
     kRedGreen,
     {255, 255},
     {127, 177},
     {0, 100}},
    {"TintBy",
     [](Node& n) { n.setColor(Color3B(100, 100, 100)); },
     [] { return TintBy::create(1, -100, 50, 0); },
     kRedGreen,
     {100, 100},
     {50, 125},
     {0, 150}},
    {"JumpBy",
     [](Node&) {},
     [] { return JumpBy::create(1, Vec2(100, 0), 50, 1); },
     kPosition,
     {0, 0},
     {50, 50},
     {100, 0}},
    {"JumpTo",
     [](Node&) {},
     [] { return JumpTo::create(1, Vec2(100, 20), 50, 2); },
     kPosition,
     {0, 0},
     {50, 10},
     {100, 20}},
    {"BezierBy",
     [](Node&) {},
     [] {
         // Two control points, then the end point, all relative to the start. At 0.5 the weights
         // are 1/8, 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
         return BezierBy::create(1, BezierConfig{{0, 100}, {100, 100}, {100, 0}});
     },
     kPosition,
     {0, 0},
     {50, 75},
     {100, 0}},
    {"BezierTo",
     [](Node& n) { n.setPosition(10, 10); },
     [] {
         // The same curve in absolute points, shifted by the node's start of (10, 10); its middle
         // moves along to (60, 85).
         return BezierTo::create(1, BezierConfig{{10, 110}, {110, 110}, {110, 10}});
     },
     kPosition,
     {10, 10},
     {60, 85},
     {110, 10}},
    {"DelayTime",
     [](Node& n) { n.setPosition(3, 4); },
     [] { return DelayTime::create(1); },
     kPosition,
     {3, 4},
     {3, 4},
     {3, 4}},
};

TEST_F(ActionsTest, EveryActionAtStartMiddleAndEnd) {
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        auto n = addNode();
        c.setup(*n);
        ActionHandle h = n->runAction(c.make());
        frames(0);
        director()->mainLoop(0);  // a zero step applies progress 0
        EXPECT_TRUE(c.probe(*n).equals(c.start, 1e-3f)) << c.probe(*n).x << "," << c.probe(*n).y;
        frames(30);
        // The tolerance is wide enough to accept 127.5 where the table says 127.
        EXPECT_TRUE(c.probe(*n).equals(c.middle, 0.6f)) << c.probe(*n).x << "," << c.probe(*n).y;
        frames(29);
        // After 59 of 60 frames the action must still run, so the next frame proves that it ends
        // on time and not early.
        EXPECT_TRUE(h.isRunning());
        frames(1);
        EXPECT_TRUE(c.probe(*n).equals(c.end, 1e-2f)) << c.probe(*n).x << "," << c.probe(*n).y;
        EXPECT_FALSE(h.isRunning());
        // A finished action has to leave the node's list as well as report that it stopped.
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, BlinkHidesInTheFirstHalfOfEachSliceAndRestoresVisibility) {
    auto n = addNode();
    n->runAction(Blink::create(1, 2));
    // Each pair is a number of frames to advance and the visibility expected then. Two blinks in
    // 60 frames give slices of 30, hidden for the first 15: frame 10 is hidden, 20 visible, 40
    // hidden, 50 visible, and 60 is the end.
    const std::pair<int, bool> seen[] = {
        {10, false}, {10, true}, {20, false}, {10, true}, {10, true}};
    for (auto [frameCount, visible] : seen) {
        frames(frameCount);
        EXPECT_EQ(n->isVisible(), visible) << director()->getTotalFrames();
    }
    // Restoring means going back to the state before the blink, so a node that was hidden must end
    // hidden.
    n->setVisible(false);
    n->runAction(Blink::create(1, 3));
    frames(61);
    EXPECT_FALSE(n->isVisible());
}

// The middle angle shows which way the node turned, since both ways round meet at the same end.
struct RotateCase {
    float from, to, middle;
};

TEST_F(ActionsTest, RotateToTakesTheShortWayRound) {
    // From 0 to 270 the short way is -90, so the middle is -45. From 350 to 10 it is +20 through
    // 360. A start of 720 counts as 0, so the way to 45 is +45 and its middle 22.5.
    const RotateCase cases[] = {{0, 90, 45},  {0, 270, -45},     {350, 10, 360},
                                {10, 350, 0}, {-170, 170, -180}, {720, 45, 22.5f}};
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto n = addNode();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1, c.to));
        frames(30);
        float mid = n->getRotation();
        // Whole turns are ignored: 742.5 and 22.5 count as the same angle. fmod keeps the sign of
        // its first argument, so 720 is added to keep that positive.
        EXPECT_NEAR(std::fmod(mid - c.middle + 720, 360), 0, 0.5f) << mid;
        frames(30);
        EXPECT_NEAR(std::fmod(n->getRotation() - c.to + 720, 360), 0, 1e-3f);
    }
}

TEST_F(ActionsTest, InstantActionsActOnTheirFrame) {
    auto n = addNode();
    // Four parts without duration all have to finish within the single frame that follows.
    n->runAction(Sequence::create(Hide::create(), FlipX::create(true), FlipY::create(true),
                                  Place::create(Vec2(7, 8))));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(n->isFlipX());
    EXPECT_TRUE(n->isFlipY());
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    n->runAction(
        Sequence::create(Show::create(), ToggleVisibility::create(), ToggleVisibility::create()));
    Node* seen = nullptr;
    // Runs beside the sequence above as a second action, and both must be done after one frame.
    // The two toggles there cancel out, which leaves the node visible as Show made it.
    n->runAction(CallFuncN::create([&](Node* target) { seen = target; }));
    frames(1);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(seen, n.get());

    // A callback with no function does nothing, and what follows still runs.
    n->runAction(
        Sequence::create(CallFunc::create(nullptr), CallFuncN::create(nullptr), Hide::create()));
    frames(1);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionsTest, SequenceStartsTheNextPartWithTheRestOfTheFrame) {
    auto n = addNode();
    // The delay ends 0.00667 s into the first frame; the move gets that remainder.
    n->runAction(Sequence::create(DelayTime::create(0.01f), MoveBy::create(1, Vec2(60, 0))));
    frames(1);
    // 60 * (0.01667 - 0.01) = 0.4. Starting the move on the next frame instead would give 0 here.
    EXPECT_NEAR(n->getPositionX(), 60 * (kFrame - 0.01f), 1e-3);
    frames(59);
    // After a full second the move has had 0.99 s, so it stands at 59.4 and is not finished.
    EXPECT_NEAR(n->getPositionX(), 60 * (1 - 0.01f), 1e-2);

    // Two halves: the second starts exactly at half time.
    auto m = addNode();
    m->runAction(
        Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))));
    frames(30);
    EXPECT_TRUE(m->getPosition().equals(Vec2(100, 0), 1e-3f));
    frames(1);
    // One frame is 1/30 of the half-second part, so y is 100 / 30 = 3.33 while x stays where the
    // first part left it.
    EXPECT_TRUE(m->getPosition().equals(Vec2(100, 100.f / 30), 1e-2f));
    frames(29);
    EXPECT_TRUE(m->getPosition().equals(Vec2(100, 100), 1e-3f));
    EXPECT_EQ(m->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallbacksWithinOneFrameRunInOrder) {
    auto n = addNode();
    std::vector<std::string> order;
    auto mark = [&](const char* s) {
        return CallFunc::create([&order, s] { order.push_back(s); });
    };
    // The list ends in a null, which must be accepted as well as left out.
    n->runAction(Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"), mark("c"),
                                  DelayTime::create(0), mark("d"), DelayTime::create(0.3f),
                                  mark("e"), nullptr));
    // This step covers the 0.1 s delay and the empty one, so a to d run together and 0.15 s goes
    // into the last delay. The second step brings the total to 0.5 s, past the 0.4 s at which e is
    // due.
    director()->mainLoop(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    director()->mainLoop(0.25f);
    EXPECT_EQ(order.back(), "e");
    EXPECT_EQ(order.size(), 5u);
}

// Parts gathered in a list may be missing (a game leaves out what it has no picture for).
TEST_F(ActionsTest, AListOfPartsSkipsTheMissingOnes) {
    auto inTurn = addNode(), atOnce = addNode();
    int called = 0;
    // Builds a new list for each use, so the sequence and the spawn don't share action objects;
    // both callbacks raise the same counter, hence 2 at the end.
    auto parts = [&] {
        return detail::ActionVector{MoveBy::create(0.5f, Vec2(10, 0)), nullptr,
                                    CallFunc::create([&] { ++called; })};
    };
    inTurn->runAction(Sequence::create(parts()));
    atOnce->runAction(Spawn::create(parts()));
    frames(31);
    EXPECT_NEAR(inTurn->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(atOnce->getPositionX(), 10, 1e-3);
    EXPECT_EQ(called, 2);
}

// An action stopped by its tag or its handle is told so: a stopped wave no longer bends the
// node it ran on.
TEST_F(ActionsTest, AnActionStoppedByTagOrHandleEndsItsEffect) {
    auto n = addNode();
    auto wave = Liquid::create(1, Size(8, 6), 1, 10);
    wave->setTag(3);
    n->runAction(wave);
    frames(2);
    // Fatal, because the check for a null grid after the stop proves nothing unless the action had
    // made one.
    ASSERT_NE(n->getGrid(), nullptr);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getGrid(), nullptr);

    ActionHandle handle = n->runAction(Liquid::create(1, Size(8, 6), 1, 10));
    frames(2);
    ASSERT_NE(n->getGrid(), nullptr);
    handle.stop();
    EXPECT_EQ(n->getGrid(), nullptr);
}

// An action that stops another of its node mid-frame leaves the rest of the node's actions
// running on time.
TEST_F(ActionsTest, StoppingAnotherActionDuringTheFrameKeepsTheRestOnTime) {
    auto n = addNode();
    auto doomed = RotateBy::create(1, 60);
    doomed->setTag(1);
    // Started first, so that it sits ahead of the action that stops it, with the move behind both.
    // Taking it out in the middle of the frame must not make the loop pass over the move.
    n->runAction(doomed);
    n->runAction(Sequence::create(DelayTime::create(0.1f),
                                  CallFunc::create([&] { n->stopActionByTag(1); })));
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(60);
    // The move gains 1 a frame, so a single skipped frame would show as 59.
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    // At 60 degrees a second, a stop after about 0.1 s leaves roughly 6 degrees instead of 60.
    EXPECT_LT(n->getRotation(), 10);
}

TEST_F(ActionsTest, SpawnLastsAsLongAsItsLongestPart) {
    auto n = addNode();
    n->runAction(Spawn::create(MoveBy::create(1, Vec2(100, 0)), RotateBy::create(0.5f, 90)));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-2);
    // The shorter part ended here and must hold its final value while the move goes on for another
    // half second.
    EXPECT_NEAR(n->getRotation(), 90, 1e-3);
    frames(29);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatCarriesTimeAcrossIterations) {
    auto n = addNode();
    int count = 0;
    n->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFunc::create([&] { ++count; })),
        4));
    frames(16);  // 0.2667 s: one lap and a bit
    EXPECT_EQ(count, 1);
    // The 0.0167 s past the first lap goes into the second: 10 + 0.67 = 10.67. Without the carry
    // the node would stand at 10.
    EXPECT_NEAR(n->getPositionX(), 10 + 10 * (16 * kFrame - 0.25f) / 0.25f, 1e-2);
    frames(44);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(n->getPositionX(), 40, 1e-3);
    // Extra frames show that no fifth lap starts.
    frames(10);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsTimeAndRunsInstantLoopsOncePerFrame) {
    auto n = addNode();
    int ticks = 0, instant = 0;
    // 0.025 s is 1.5 frames: dropping remainders would give 30 ticks a second instead of 40.
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.025f), CallFunc::create([&] { ++ticks; }))));
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++instant; })));
    frames(60);
    EXPECT_EQ(ticks, 40);
    // An action without length never uses up the time left in a frame, so looping until the time
    // is gone would not end; it runs once per frame instead.
    EXPECT_EQ(instant, 60);
    EXPECT_EQ(n->numberOfRunningActions(), 2u);
}

TEST_F(ActionsTest, EasedSequenceFollowsTheEasedClock) {
    auto n = addNode();
    n->runAction(EaseIn::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))),
        2));
    // A rate of 2 squares the progress, 0.5 * 0.5 = 0.25. That is 0.25 s on the sequence's own
    // clock, half of its first 0.5 s part, so x is 50.
    frames(30);  // eased progress 0.25 -> half of the first part
    EXPECT_TRUE(n->getPosition().equals(Vec2(50, 0), 0.5f));
    frames(30);
    EXPECT_TRUE(n->getPosition().equals(Vec2(100, 100), 1e-2f));
}

TEST_F(ActionsTest, TagsFindAndStopActions) {
    auto n = addNode();
    auto move = MoveBy::create(1, Vec2(60, 0));
    move->setTag(7);
    n->runAction(move);
    n->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(n->getActionByTag(7), move.get());
    frames(30);
    n->stopActionByTag(7);
    frames(30);
    // A stop leaves the node where it was, at half of 60, while the untagged rotation runs to its
    // end.
    EXPECT_NEAR(n->getPositionX(), 30, 1e-2);
    EXPECT_NEAR(n->getRotation(), 60, 1e-3);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
}

TEST_F(ActionsTest, StoppingThroughAHandleAfterTheEndIsHarmless) {
    auto n = addNode();
    ActionHandle quick = n->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    ActionHandle slow = n->runAction(RotateBy::create(1, 60));
    frames(10);
    EXPECT_FALSE(quick.isRunning());
    // The action has already ended, so both ways of stopping it must find nothing to do and must
    // not touch the action still running.
    quick.stop();
    n->stopAction(quick);
    EXPECT_TRUE(slow.isRunning());
    // A handle held by the caller as a shared pointer too: finished, then stopped again.
    auto held = MoveBy::create(0.1f, Vec2(1, 0));
    ActionHandle heldHandle = n->runAction(held);
    frames(10);
    heldHandle.stop();
    // The object is still alive through held but no longer runs, so this stop has to cope with a
    // valid pointer that matches no running action.
    n->stopAction(held.get());
    EXPECT_TRUE(slow.isRunning());
    // The node is gone: its handles expire.
    ActionHandle orphan = slow;
    auto kept = RotateBy::create(5, 10);
    ActionHandle keptHandle = n->runAction(kept);
    n->removeFromParent();
    // Drops the test's own reference after the scene has let go, so that the node is destroyed
    // before its handles are used.
    n.reset();
    EXPECT_FALSE(orphan.isRunning());
    orphan.stop();
    keptHandle.stop();  // the action outlives its node: must not reach the dead node
    // An empty handle, which was never tied to an action, must accept a stop too.
    ActionHandle().stop();
}

TEST_F(ActionsTest, RemovedNodesActionsAreCleanedUp) {
    auto n = addNode();
    ActionHandle h = n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    frames(5);
    ASSERT_EQ(director()->getActionManager()->targetCount(), 1u);
    n->removeFromParent();
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    // The node's whole entry has to go, not only its actions, or the manager would keep track of
    // nodes that have left.
    EXPECT_EQ(director()->getActionManager()->targetCount(), 0u);
    // Re-added after cleanup it stays still.
    float angle = n->getRotation();
    scene->addChild(n);
    frames(5);
    // Compared exactly, since even one small step would mean that the action had survived.
    EXPECT_EQ(n->getRotation(), angle);
}

TEST_F(ActionsTest, ActionsPauseWhileOffStageAndStartOnEnter) {
    auto n = Node::create();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    // The action is held from the moment it is run, but its clock stands still until the node is
    // on stage.
    EXPECT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-2);
    n->removeFromParentAndCleanup(false);  // off stage, not cleaned: paused
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-2);
    scene->addChild(n);
    frames(30);
    // Only the 30 + 30 frames on stage count towards the second; the 60 frames spent off stage add
    // nothing.
    EXPECT_NEAR(n->getPositionX(), 60, 1e-2);
}

TEST_F(ActionsTest, ACallbackMayRemoveItsOwnNode) {
    auto n = addNode();
    // Kept for comparing addresses only; the node is gone by the time it is used, so it must not
    // be dereferenced.
    Node* raw = n.get();
    bool after = false;
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    auto other = addNode();
    other->runAction(MoveBy::create(1, Vec2(60, 0)));
    n.reset();  // only the scene holds it now
    frames(10);
    // The remaining child is the other node. The removed one lost its last owner while its own
    // sequence was being stepped.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(scene->getChildren()[0].get(), raw);
    EXPECT_FALSE(after);  // the sequence was stopped with its node
    frames(50);
    EXPECT_NEAR(other->getPositionX(), 60, 1e-3);
}

TEST_F(ActionsTest, ActionsStartedDuringAnUpdateStepFromTheNextFrame) {
    auto a = addNode();
    auto b = addNode();
    a->runAction(CallFunc::create([&] { b->runAction(MoveBy::create(1, Vec2(60, 0))); }));
    frames(1);
    // The move was added in the middle of the update, so it must not take part in that frame; its
    // first step comes with the next and gives 60 / 60 = 1.
    EXPECT_EQ(b->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(b->getPositionX(), 1, 1e-3);
}

TEST_F(ActionsTest, ReversesUndo) {
    auto n = addNode(Vec2(10, 10));
    n->setScale(2);
    // The move and the jump both change the position in the same frames, so their offsets must add
    // up: from (10, 10) to (55, -5). The scale goes from 2 to 4.
    auto there = Spawn::create(MoveBy::create(0.5f, Vec2(40, -20)), ScaleBy::create(0.5f, 2),
                               RotateBy::create(0.5f, 30), JumpBy::create(0.5f, Vec2(5, 5), 10, 2));
    n->runAction(Sequence::create(there, there->reverse()));
    frames(60);
    EXPECT_TRUE(n->getPosition().equals(Vec2(10, 10), 1e-2f));
    EXPECT_NEAR(n->getScale(), 2, 1e-3);
    EXPECT_NEAR(n->getRotation(), 0, 1e-3);
    // A target given as an absolute position says nothing about where the node came from, so there
    // is no reverse to build and the result is null.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
}

TEST_F(ActionsTest, OneActionObjectRunOnTwoNodesMovesBoth) {
    auto a = addNode();
    auto b = addNode();
    // Both nodes get the same object, so each run needs its own start and clock; sharing them
    // would leave one node short or move it too fast.
    auto move = MoveBy::create(1, Vec2(60, 0));
    a->runAction(move);
    b->runAction(move);
    frames(60);
    EXPECT_NEAR(a->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 60, 1e-3);
}

}  // namespace
}  // namespace stage::test
