/*
 * Checks how the director switches scenes, runs fades and queued work, resets, ends and maps
 * coordinates, by stepping it a whole number of frames and reading its state afterwards. Scenes
 * under test append their life-cycle calls to a log owned by the fixture, so the order of exits,
 * cleanups and enters can be compared as a list. A scene change is only a request until a frame
 * runs, so the tests call replaceScene, then frames, then read the log, clearing it in between to
 * leave out the set-up.
 */
#include <thread>

#include "CoreFixture.h"

namespace stage::test {
namespace {

class DirectorTest : public CoreTest {
  protected:
    std::vector<std::string> log;  // outlives the reset in TearDown
};

// Logs its life-cycle calls as "<name>.<call>".
class LoggingScene : public Scene {
  public:
    // Keeps a raw pointer, so the log has to outlive the scene, including the exit calls made
    // while the director is torn down.
    LoggingScene(std::string n, std::vector<std::string>* log) : name(std::move(n)), out(log) {}
    void onEnter() override {
        // The enter hooks log after the base call and the exit hooks before it: an entry means the
        // base's enter work is done, or its exit work is still to come.
        Scene::onEnter();
        out->push_back(name + ".onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        out->push_back(name + ".onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override {
        out->push_back(name + ".onExitTransitionDidStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        out->push_back(name + ".onExit");
        Scene::onExit();
    }
    void cleanup() override {
        out->push_back(name + ".cleanup");
        Scene::cleanup();
    }
    std::string name;
    std::vector<std::string>* out;
};

TEST_F(DirectorTest, ReplaceTakesEffectInTheFramesSceneSwitch) {
    auto a = std::make_shared<LoggingScene>("a", &log);
    auto b = std::make_shared<LoggingScene>("b", &log);
    director()->replaceScene(a);
    director()->replaceScene(nullptr);  // ignored: `a` is still the next scene
    // The switch is only requested so far, so the fixture's scene keeps running until a frame is
    // stepped.
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), a.get());
    log.clear();
    director()->replaceScene(b);
    frames(1);
    // Without a transition the old scene is left and cleaned up before the new one enters, and the
    // new one settles in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.onExitTransitionDidStart", "a.onExit", "a.cleanup",
                                             "b.onEnter", "b.onEnterTransitionDidFinish"}));
    EXPECT_EQ(director()->getRunningScene(), b.get());
}

// What the loading screen relies on to let go of preloaded pictures only once the next scene
// has taken what its enter handler loads.
TEST_F(DirectorTest, AFrameTaskAddedWhileSwitchingRunsAfterTheNewSceneHasEntered) {
    auto next = std::make_shared<LoggingScene>("next", &log);
    // The wait of 0.01 s is shorter than a frame of 1/60 s, so the callback runs inside the first
    // frame, ahead of that frame's scene switch.
    scene->runAction(waitThen(0.01f, [this, next] {
        director()->replaceScene(next);
        director()->addFrameTask([this] {
            log.push_back("task");
            return true;
        });
    }));
    frames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"next.onEnter", "next.onEnterTransitionDidFinish", "task"}));
    frames(1);
    EXPECT_EQ(log.size(), 3u) << "a task that returned true runs once";
}

TEST_F(DirectorTest, FadeExitsTheOldSceneBeforeTheNewOneEntersAtTheEnd) {
    auto a = std::make_shared<LoggingScene>("a", &log);
    director()->replaceScene(a);
    frames(1);
    log.clear();

    auto b = std::make_shared<LoggingScene>("b", &log);
    auto mover = Node::create();
    b->addChild(mover);
    mover->runAction(MoveBy::create(1, Vec2(60, 0)));  // started while b is being built
    auto fade = TransitionFade::create(1, b, Color3B(127, 255, 146));
    director()->replaceScene(fade);
    // This frame only puts the fade on stage: `a` hears that it is leaving, but its onExit waits
    // for the end of the fade.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.onExitTransitionDidStart"}));
    EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());

    RecordingRenderer r;
    director()->setRenderer(&r);
    frames(30);  // half way: the colour covers everything
    ASSERT_FALSE(r.rects.empty());
    // The overlay is drawn last, so it is the last rectangle recorded; alpha 255 means nothing
    // shows through it.
    EXPECT_EQ(r.rects.back().color, Color4B(127, 255, 146, 255));
    director()->setRenderer(nullptr);
    // `b` has not entered yet, so the action started on its child has not advanced.
    EXPECT_EQ(mover->getPositionX(), 0);

    // Frames 31 to 59 of a 60-frame fade: one short of the end, so the fade itself is still the
    // running scene.
    frames(29);
    EXPECT_EQ(director()->getRunningScene(), fade.get());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.onExitTransitionDidStart", "a.onExit", "a.cleanup",
                                             "b.onEnter", "b.onEnterTransitionDidFinish"}));
    EXPECT_EQ(director()->getRunningScene(), b.get());
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(mover->getPositionX(), 0);  // the new scene's action starts from the end of the fade
    frames(30);
    // Thirty frames are half of the one-second move by 60.
    EXPECT_NEAR(mover->getPositionX(), 30, 1e-2);
    EXPECT_EQ(a.use_count(), 1);  // the old scene was let go
}

TEST_F(DirectorTest, AFadeCutShortByAnotherLeavesTheNewOneNothingOldToShow) {
    auto a = std::make_shared<LoggingScene>("a", &log);
    auto b = std::make_shared<LoggingScene>("b", &log);
    auto toA = TransitionFade::create(1, a);
    director()->replaceScene(toA);
    // Ten frames stop well short of the 60 the fade needs, so `a` has not entered when the second
    // fade replaces the first.
    frames(10);
    log.clear();
    auto toB = TransitionFade::create(1, b);
    director()->replaceScene(toB);
    frames(1);
    // The first fade and what it was leaving are gone, not drawn under the second fade.
    EXPECT_EQ(toB->getOutScene(), nullptr);
    // Only the local variable still owns the first fade.
    EXPECT_EQ(toA.use_count(), 1);
    frames(61);
    EXPECT_EQ(director()->getRunningScene(), b.get());
    // Nothing from `a` is logged: a scene that never entered gets no exit calls either.
    EXPECT_EQ(log, (std::vector<std::string>{"b.onEnter", "b.onEnterTransitionDidFinish"}));
}

TEST_F(DirectorTest, FadeOverlayRisesThenFalls) {
    auto fade = TransitionFade::create(1, Scene::create(), Color3B::RED);
    director()->replaceScene(fade);
    // Brings the fade on stage, so the samples below fall at 1/4, 1/2, 3/4 and the whole of its 60
    // frames.
    frames(1);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        frames(15);
        seen.push_back(fade->getOverlayOpacity());
    }
    EXPECT_NEAR(seen[0], 128, 1);  // a quarter through: half covered
    EXPECT_EQ(seen[1], 255);
    // Three quarters through, the overlay is on its way down: half of 255 again, within rounding.
    EXPECT_NEAR(seen[2], 128, 1);
    EXPECT_NEAR(seen[3], 0, 1);
    // A fade needs a scene to lead to; without one, create returns null.
    EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);

    // A fade of no length is over before its first frame: no overlay, the new scene shown.
    auto next = Scene::create();
    auto instant = TransitionFade::create(0, next, Color3B::RED);
    EXPECT_EQ(instant->getProgress(), 1.f);
    EXPECT_EQ(instant->getOverlayOpacity(), 0);
    director()->replaceScene(instant);
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), next.get());
}

TEST_F(DirectorTest, MainQueueRunsPostedWorkAtTheStartOfTheNextFrame) {
    std::vector<int> ran;
    // Posts from a second thread while the main thread posts too, so the queue has to cope with
    // both at once.
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Director::getInstance()->runOnMainThread([] {});
    });
    director()->runOnMainThread([&] {
        ran.push_back(1);
        director()->runOnMainThread([&] { ran.push_back(2); });  // next frame
    });
    // Joined before the first frame, so all 100 empty tasks are already queued; the size of 0 at
    // the end then shows that they were drained.
    worker.join();
    director()->getMainQueue().post(nullptr);  // nothing to run: not queued
    EXPECT_TRUE(ran.empty());
    frames(1);
    // Work posted by a running task waits a frame, so a task that keeps posting itself cannot hold
    // a frame up forever.
    EXPECT_EQ(ran, (std::vector<int>{1}));
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(director()->getMainQueue().size(), 0u);
}

TEST_F(DirectorTest, ResetLeavesAFreshDirector) {
    // Sets up an action, a timer, a pause and a design size that differ from a fresh director's,
    // so the checks after the reset have something to undo.
    auto n = addNode();
    n->runAction(RepeatForever::create(RotateBy::create(1, 10)));
    n->schedule([](float) {}, 0, "tick");
    director()->pause();
    director()->setDesignResolutionSize(100, 100, ResolutionPolicy::ExactFit);
    frames(3);
    director()->runOnMainThread([] { FAIL() << "queued work must be dropped"; });
    Director::reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getWinSize(), Size(1280, 768));
    EXPECT_EQ(director()->getActionManager()->targetCount(), 0u);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(director()->getMainQueue().size(), 0u);
    // Steps a frame with no running scene; it would also run the failing task above, had that
    // survived the reset.
    frames(1);
}

TEST_F(DirectorTest, EndIsDeferredToTheEndOfTheFrame) {
    auto a = std::make_shared<LoggingScene>("a", &log);
    director()->replaceScene(a);
    frames(1);
    log.clear();
    bool after = false;
    // Both calls are instant and run in the same frame, so `after` shows whether end() cut the
    // sequence short.
    a->runAction(Sequence::create(CallFunc::create([] { Director::getInstance()->end(); }),
                                  CallFunc::create([&] { after = true; })));
    frames(1);
    EXPECT_TRUE(after);  // the frame finished before the scene went away
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    // Ending leaves the scene directly, without the onExitTransitionDidStart that a replacement
    // sends.
    EXPECT_EQ(log, (std::vector<std::string>{"a.onExit", "a.cleanup"}));
}

TEST_F(DirectorTest, ConvertToGLStretchesWindowPixelsToDesignPoints) {
    director()->setFrameSize(640, 480);
    EXPECT_TRUE(director()->convertToGL(Vec2(0, 0)).equals(Vec2(0, 768)));
    // x is scaled by 1280 / 640 = 2 and y by 768 / 480 = 1.6, then y is flipped: 768 - 240 * 1.6 =
    // 384.
    EXPECT_TRUE(director()->convertToGL(Vec2(320, 240)).equals(Vec2(640, 384)));
    EXPECT_TRUE(director()->convertToGL(Vec2(640, 480)).equals(Vec2(1280, 0)));
    EXPECT_TRUE(director()->convertToUI(Vec2(640, 384)).equals(Vec2(320, 240)));
}

TEST_F(DirectorTest, NotificationNodeRunsAndDrawsOnTop) {
    auto note = LayerColor::create(Color4B(1, 2, 3, 4), 10, 10);
    auto under = LayerColor::create(Color4B(9, 9, 9, 9), 10, 10);
    scene->addChild(under);
    // The note is not a child of the scene, yet its action has to advance and its drawing has to
    // come after the scene's.
    director()->setNotificationNode(note);
    note->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    RecordingRenderer r;
    director()->setRenderer(&r);
    frames(30);
    EXPECT_NEAR(note->getPositionX(), 10, 1e-3);
    ASSERT_GE(r.rects.size(), 2u);
    EXPECT_EQ(r.rects.back().color, Color4B(1, 2, 3, 4));
}

}  // namespace
}  // namespace stage::test
