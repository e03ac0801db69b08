/*
 * Checks when scheduled callbacks run, with what time step and in what order, by stepping frames
 * of 1/60 s and counting the calls. Node tests register through a ticker that counts, whose timers
 * advance only while it is on stage and not paused. Two tests talk to the scheduler directly, with
 * addresses of local ints as targets, and clear it before they return because their callbacks
 * refer to locals.
 */
#include <climits>

#include "CoreFixture.h"

namespace stage::test {
namespace {

using SchedulerTest = CoreTest;

// Counts its calls and keeps the last time step. Two members with the same signature let a test
// tell apart timers that are keyed by member.
class Ticker : public Node {
  public:
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    void tock(float) { ++tocks; }
    void update(float dt) override {
        ++updates;
        lastUpdateDt = dt;
    }
    int ticks = 0, tocks = 0, updates = 0;
    float lastDt = 0, lastUpdateDt = 0;
};

// The scene and the caller both own the ticker, so its counts can still be read after it has left
// the scene.
Ptr<Ticker> addTicker(Scene& scene) {
    auto t = std::make_shared<Ticker>();
    scene.addChild(t);
    return t;
}

struct TimerCase {
    const char* name;
    float interval;
    // Counts the firings after the first, so 2 means three in all and 0 means one.
    unsigned repeat;
    float delay;
    int frames;
    int expectedFirings;
};

TEST_F(SchedulerTest, TimersFireAtTheirIntervalAtMostOncePerFrame) {
    // Worked cases: 29 frames are 0.483 s, past the fourth firing at 0.4 s but short of the fifth
    // at 0.5 s. With a delay of 0.5 s and an interval of 0.25 s, firings fall at 0.5, 0.75 and 1
    // s, three in 60 frames. An interval of 0.025 s fits 40 times into one second.
    const TimerCase cases[] = {
        {"every frame", 0, Node::kRepeatForever, 0, 10, 10},
        {"shorter than a frame", 0.004f, Node::kRepeatForever, 0, 10, 10},
        {"tenth of a second", 0.1f, Node::kRepeatForever, 0, 60, 10},
        {"just short of the fifth", 0.1f, Node::kRepeatForever, 0, 29, 4},
        {"repeat 2 fires 3 times", 0.1f, 2, 0, 120, 3},
        {"delay then interval", 0.25f, Node::kRepeatForever, 0.5f, 60, 3},
        {"delay not yet over", 0.25f, Node::kRepeatForever, 0.5f, 29, 0},
        {"once after a delay", 0, 0, 0.5f, 120, 1},
        // A frame and a half: what is left over after each firing counts towards the next, so
        // two firings in three frames, not one in two.
        {"remainders carry over", 0.025f, Node::kRepeatForever, 0.025f, 60, 40},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = addTicker(*scene);
        t->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        frames(c.frames);
        EXPECT_EQ(t->ticks, c.expectedFirings);
        // Takes the ticker's timers away, so they do not run on during the next case.
        t->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsLastFiring) {
    auto t = addTicker(*scene);
    t->schedule(&Ticker::tick, 0.1f);
    frames(6);
    // The callback gets the whole 6 / 60 = 0.1 s since it was scheduled, not the length of the
    // last frame.
    EXPECT_NEAR(t->lastDt, 0.1f, 1e-4);
    t->scheduleUpdate();
    frames(1);
    EXPECT_NEAR(t->lastUpdateDt, kFrame, 1e-6);
}

TEST_F(SchedulerTest, MemberKeysAreIndependentAndUnschedulable) {
    auto t = addTicker(*scene);
    t->schedule(&Ticker::tick, 0);
    t->schedule(&Ticker::tock, 0);
    EXPECT_TRUE(t->isScheduled(&Ticker::tick));
    frames(3);
    t->unschedule(&Ticker::tick);
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    // Three frames alongside tick and three after it was removed: dropping one key leaves the
    // other alone.
    EXPECT_EQ(t->tocks, 6);
    // Scheduling the same member again changes the interval instead of adding a second timer.
    t->schedule(&Ticker::tock, 0);
    t->schedule(&Ticker::tock, 0.5f);
    // Thirty frames are 0.5 s, so the new interval adds one firing to the six; a leftover
    // every-frame timer would have added 30.
    frames(30);
    EXPECT_EQ(t->tocks, 7);
}

TEST_F(SchedulerTest, StringKeysScheduleOnceAndUnscheduleAll) {
    auto t = addTicker(*scene);
    int a = 0, once = 0;
    t->schedule([&](float) { ++a; }, 0, "a");
    t->scheduleOnce([&](float) { ++once; }, 0.1f, "once");
    // Twelve frames are 0.2 s, long enough for a second firing if the one-shot repeated.
    frames(12);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(t->isScheduled("once"));
    t->unscheduleAllSelectors();
    frames(2);
    EXPECT_EQ(a, 12);
}

TEST_F(SchedulerTest, ItemsAddedDuringAnUpdateStartNextFrame) {
    auto t = addTicker(*scene);
    int inner = 0;
    t->scheduleOnce(
        [&](float) {
            // Registered while the scheduler is in the middle of its update, so neither may run
            // until the next frame.
            t->schedule([&](float) { ++inner; }, 0, "inner");
            t->scheduleUpdate();
        },
        0, "outer");
    frames(1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(t->updates, 0);
    frames(1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(t->updates, 1);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleOrRescheduleItself) {
    auto t = addTicker(*scene);
    int n = 0;
    t->schedule(
        [&](float) {
            if (++n == 2) t->unschedule("self");
        },
        0, "self");
    int again = 0;
    std::function<void(float)> rearm = [&](float) {
        ++again;
        // Reuses the key of the one-shot that is just firing; finishing the old one must not take
        // the new one away with it.
        if (again < 3) t->scheduleOnce(rearm, 0.1f, "rearm");
    };
    t->scheduleOnce(rearm, 0.1f, "rearm");
    frames(60);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(again, 3);
}

TEST_F(SchedulerTest, DirectorPauseStopsActionsAndSchedules) {
    auto t = addTicker(*scene);
    t->schedule(&Ticker::tick, 0);
    t->scheduleUpdate();
    t->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    // Paused time is not saved up: after the resume, 30 more frames bring the node from 30 to 60
    // without a jump.
    frames(30);
    EXPECT_EQ(t->ticks, 30);
    EXPECT_EQ(t->updates, 30);
    EXPECT_NEAR(t->getPositionX(), 30, 1e-2);
    director()->resume();
    frames(30);
    EXPECT_EQ(t->ticks, 60);
    EXPECT_NEAR(t->getPositionX(), 60, 1e-2);
}

TEST_F(SchedulerTest, SchedulesPauseOffStageAndOnRequest) {
    auto t = std::make_shared<Ticker>();
    // Scheduled before the node is on stage: the timer is kept but does not count frames until the
    // node enters.
    t->schedule(&Ticker::tick, 0);
    frames(5);
    EXPECT_EQ(t->ticks, 0);
    scene->addChild(t);
    frames(5);
    EXPECT_EQ(t->ticks, 5);
    t->pauseSchedulerAndActions();
    frames(5);
    EXPECT_EQ(t->ticks, 5);
    t->resumeSchedulerAndActions();
    frames(5);
    EXPECT_EQ(t->ticks, 10);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistration) {
    std::vector<int> order;
    Scheduler* s = director()->getScheduler();
    // Only the addresses matter, as four distinct targets; the values are never read.
    int keys[4];
    s->scheduleUpdate([&](float) { order.push_back(1); }, &keys[0], 5);
    s->scheduleUpdate([&](float) { order.push_back(2); }, &keys[1], -5);
    s->scheduleUpdate([&](float) { order.push_back(3); }, &keys[2], 5);
    s->scheduleUpdate([&](float) { order.push_back(4); }, &keys[3], INT_MIN);
    frames(1);
    // The lowest priority runs first, INT_MIN included, and the two at 5 keep their order of
    // registration.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3}));
    s->unscheduleAll();
}

// A node freed while paused leaves no pause behind: the next node at its address (the
// allocator hands addresses out again) runs its schedules.
TEST_F(SchedulerTest, ATargetUnscheduledWhilePausedLeavesNoPauseForTheNextAtItsAddress) {
    Scheduler* s = director()->getScheduler();
    int target = 0, other = 0, fired = 0, othersFired = 0;
    s->schedule([&](float) {}, &target, "old", 0);
    s->scheduleUpdate([&](float) { ++othersFired; }, &other, 0);
    s->schedule([&](float) { ++othersFired; }, &other, "other", 0);
    s->pauseTarget(&target);
    // Has to forget the pause along with the timers, or the "new" schedule below would never fire.
    s->unscheduleAllForTarget(&target);
    s->schedule([&](float) { ++fired; }, &target, "new", 0);
    frames(2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(othersFired, 4);  // another target's schedules are its own
    s->unscheduleAll();
}

TEST_F(SchedulerTest, DestroyedNodeLeavesNoTimers) {
    auto t = addTicker(*scene);
    t->schedule(&Ticker::tick, 0);
    t->scheduleUpdate();
    t->removeFromParent();
    // Drops the last owner, so the frames below would call into a destroyed node if a timer were
    // left.
    t.reset();
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    frames(2);
}

}  // namespace
}  // namespace stage::test
