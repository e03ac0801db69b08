// Start-up, scene flow and host bridge, through the scenario harness and the recording host.
#include <gtest/gtest.h>

#include "ANDROIDPlayMovie.h"
#include "AppDelegate.h"
#include "HostEntryPoints.h"
#include "JNItools.h"
#include "SKLoading.h"
#include "ShellFixtures.h"
#include "StandardFade.h"
#include "ZQLoadLevelLayer.h"
#include "ZQMainLayer.h"
#include "ZQUmeng.h"
#include "ZQUserSingleton.h"
#include "stage/stage.h"

using harness::Scenario;
using shelltest::count;
using shelltest::isTransition;
using shelltest::layerOnStage;
using shelltest::standIn;

namespace {

constexpr int kSupermarketTag = 9006;
constexpr int kSpiderTag = 9009;
constexpr int kQuizTag = 9011;

TEST(StartUp, NoSceneUntilTheVideoEndsAndASecondEndIsIgnored) {
    Scenario s;
    ASSERT_TRUE(s.bootWithoutVideoEnd());
    // Time alone must not start the game; only the call for the end of the video does.
    s.advance(5);
    EXPECT_EQ(s.runningScene(), nullptr);
    EXPECT_EQ(count(s.hostMethods(), "sendMSG_PlayVedio"), 1);
    // The home scene is already built: its page start went out before the video.
    EXPECT_EQ(count(s.analytics(), "ZQMainLayer:1"), 1);
    // The player exists while the video is pending and is gone after the first end, as checked
    // below.
    ASSERT_NE(ANDROIDPlayMovie::sharePlayer(), nullptr);

    nativePlayMovieEnd();
    s.frames(1);
    ASSERT_NE(layerOnStage<ZQMainLayer>(s), nullptr);
    EXPECT_EQ(ANDROIDPlayMovie::sharePlayer(), nullptr);
    // Kept to compare identity: a second home screen would be a different scene object.
    stage::Scene* home = s.runningScene();

    nativePlayMovieEnd();
    s.frames(2);
    EXPECT_EQ(s.runningScene(), home);
    // The music and page-start counts staying at 1 show that the second end neither rebuilt nor
    // re-entered the home screen.
    EXPECT_EQ(count(s.musicPlayed(), "mainScene/audio/homebackmusic.ogg"), 1);
    EXPECT_EQ(count(s.analytics(), "ZQMainLayer:1"), 1);
}

TEST(StartUp, DirectorIsSetUpForTheDesignSpace) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    stage::Director* director = stage::Director::getInstance();
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getWinSize(), stage::Size(1280, 768));
}

TEST(HostRequest, GameAskedForDuringTheVideoOpensRightAfterTheHomeScreen) {
    Scenario s;
    standIn(6, kSupermarketTag);  // level 3, catalogue id 68
    ASSERT_TRUE(s.bootWithoutVideoEnd());
    // With no scene on stage yet, the id is only stored as the pending request; the frames that
    // follow do not act on it.
    nativeOpenLevel(68);
    EXPECT_EQ(ZQUserSingleton::pendingGameRequest(), 68);
    s.frames(2);
    EXPECT_EQ(s.runningScene(), nullptr);

    nativePlayMovieEnd();
    s.frames(1);
    // The request is used up in the frame that follows the end of the video, so it cannot open the
    // game a second time.
    EXPECT_EQ(ZQUserSingleton::pendingGameRequest(), 0);
    // The bare loader: no backdrop, no fade.
    auto* loader = layerOnStage<ZQLoadLevelLayer>(s);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->getLevel(), 3);
    EXPECT_EQ(loader->getChildrenCount(), 0u);
    s.frames(2);
    EXPECT_FALSE(isTransition(s));
    EXPECT_NE(s.find(kSupermarketTag), nullptr);
}

TEST(HostRequest, GameAskedForWhileAnotherIsUpReplacesItAtOnce) {
    Scenario s;
    standIn(9, kSpiderTag);  // level 2, catalogue id 66
    ASSERT_TRUE(s.boot());
    // Puts a scene other than the home screen on stage, so the request arrives in the middle of a
    // game.
    s.run(shelltest::standInScene(1234));
    nativeOpenLevel(66);
    s.frames(3);
    EXPECT_NE(s.find(kSpiderTag), nullptr);
    // The request is served directly, and nothing stays pending that could reopen the game on a
    // later visit to the home screen.
    EXPECT_EQ(ZQUserSingleton::pendingGameRequest(), 0);
}

TEST(HostRequest, UnknownCatalogueIdIsDroppedWhenTheHomeScreenIsEntered) {
    Scenario s;
    ASSERT_TRUE(s.bootWithoutVideoEnd());
    nativeOpenLevel(70);
    // The id is stored unchecked; whether it names a level is settled only when the request is
    // taken up.
    EXPECT_EQ(ZQUserSingleton::pendingGameRequest(), 70);
    nativePlayMovieEnd();
    s.frames(3);
    EXPECT_EQ(ZQUserSingleton::pendingGameRequest(), 0);
    EXPECT_NE(layerOnStage<ZQMainLayer>(s), nullptr);
}

TEST(HostRequest, CatalogueIdsMapToLevelsAndScenes) {
    struct Case {
        int id, level, sceneValue;
    };
    // Each row is a chain: id 68 gives level 3, and level 3 gives scene 6. Ids outside the
    // catalogue give level 0, which in turn gives scene 0.
    constexpr Case kCases[] = {{67, 1, 5}, {66, 2, 9}, {68, 3, 6}, {73, 4, 3},
                               {70, 0, 0}, {0, 0, 0},  {-1, 0, 0}};
    for (const Case& c : kCases) {
        EXPECT_EQ(ZQLoadLevelLayer::levelForCatalogueId(c.id), c.level) << c.id;
        EXPECT_EQ(ZQLoadLevelLayer::sceneValueForLevel(c.level), c.sceneValue) << c.id;
    }
}

TEST(HostRequest, LoaderForAnUnknownLevelStaysDoingNothing) {
    Scenario s;
    // The catalogue only leads to levels 1 to 4, so level 5 has no scene to go to. The loader
    // keeps the number and is still on stage a second later.
    s.run(ZQLoadLevelLayer::scene(5));
    s.advance(1);
    auto* loader = layerOnStage<ZQLoadLevelLayer>(s);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->getLevel(), 5);
}

TEST(HostRequest, QuizIsIgnoredBeforeTheVideoEndsAndFadesInAfter) {
    Scenario s;
    standIn(11, kQuizTag);
    ASSERT_TRUE(s.bootWithoutVideoEnd());
    // The quiz request comes while no scene is running, and it must not bring one up by itself.
    nativeToStarGame();
    s.frames(1);
    EXPECT_EQ(s.runningScene(), nullptr);

    nativePlayMovieEnd();
    s.frames(1);
    nativeToStarGame();
    s.frames(1);
    ASSERT_TRUE(isTransition(s));
    // During a transition the running scene is the transition itself, so the cast gives access to
    // its colour.
    auto* fade = dynamic_cast<stage::TransitionFade*>(s.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getFadeColor(), stage::Color3B(127, 255, 146));
    // One frame of the fade has already run, so a further second takes it past its end and leaves
    // the loading screen alone on stage.
    s.advance(1.0);
    ASSERT_NE(layerOnStage<SKLoading>(s), nullptr);
    EXPECT_EQ(layerOnStage<SKLoading>(s)->getSceneValue(), 11);
    s.advance(1.5);
    EXPECT_NE(s.find(kQuizTag), nullptr);
}

// The standard fade: 1 s of the green fade, then 1.5 s of the loading backdrop, then the scene
// (each checked a little before and after its end).
TEST(SceneFlow, StandardFadeShowsOneSecondOfFadeThenTheBackdropForOneAndAHalf) {
    Scenario s;
    standIn(5, 9005);
    ASSERT_TRUE(s.boot());
    StandardFade::replaceScene(5);
    // The checks fall at 0.9 s (still fading), 1.1 s (backdrop), 2.4 s (still backdrop) and 2.6 s
    // (scene up), on either side of the limits at 1 s and 2.5 s.
    s.advance(0.9);
    ASSERT_TRUE(isTransition(s));
    s.advance(0.2);
    ASSERT_FALSE(isTransition(s));
    auto* loading = layerOnStage<SKLoading>(s);
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(loading->getChildrenCount(), 1u);
    // The centre of the 1280 by 768 design space.
    EXPECT_EQ(Scenario::worldPosition(loading->getChildren()[0].get()), stage::Vec2(640, 384));
    s.advance(1.3);
    EXPECT_NE(layerOnStage<SKLoading>(s), nullptr);
    s.advance(0.2);
    EXPECT_FALSE(isTransition(s));
    EXPECT_NE(s.find(9005), nullptr);
}

// The next scene is built in the backdrop's last frame and entered in the frame after it, so
// that its first frame carries no building; the switch keeps its time.
TEST(SceneFlow, TheLoadingScreenBuildsItsSceneAFrameBeforeTheSwitch) {
    Scenario s;
    int builds = 0;
    // Counts its calls, so the test can tell the moment of building from the moment of entering.
    SKLoading::overrideScene(5, [&builds] {
        ++builds;
        return shelltest::standInScene(9005);
    });
    // Starts on the loading screen directly, without the fade, so that the frames are counted from
    // the start of the backdrop.
    s.run(SKLoading::scene(5));
    int frames = 0;
    // The limit of 200 ends the loop if the scene is never built. The backdrop's 1.5 s are about
    // 90 frames at 60 per second, which is why the count must exceed 85.
    while (builds == 0 && frames < 200) {
        s.advance(1.0 / 60);
        ++frames;
    }
    EXPECT_GT(frames, 85);  // in the backdrop's last frame, not at its start
    EXPECT_NE(layerOnStage<SKLoading>(s), nullptr);
    s.advance(1.0 / 60);
    EXPECT_NE(s.find(9005), nullptr);
    // The scene built ahead is the one that is entered; the switch does not build another.
    EXPECT_EQ(builds, 1);
}

// A scene that fails to build does not leave the child on the backdrop: the level map comes up
// instead, or the home screen when the map itself failed.
TEST(SceneFlow, FailedSceneLeadsToTheLevelMapOrTheHomeScreen) {
    // Each pair is the scene number that fails and the tag expected in its place: 9004 stands for
    // the level map (scene 4), 9002 for the home screen (scene 2).
    const std::pair<int, int> cases[] = {{5, 9004}, {9, 9004}, {2, 9004}, {4, 9002}};
    for (auto [failing, shown] : cases) {
        SCOPED_TRACE(failing);
        Scenario s;
        standIn(2, 9002);
        standIn(4, 9004);
        SKLoading::overrideScene(failing, [] { return stage::Ptr<stage::Scene>(); });
        s.run(SKLoading::scene(failing));
        stage::Log::clear();
        // Just past the 1.5 s of the backdrop, so the failed switch and its replacement have both
        // happened.
        s.advance(1.6);
        EXPECT_EQ(layerOnStage<SKLoading>(s), nullptr);
        EXPECT_NE(s.find(shown), nullptr);
        bool logged = false;
        for (const std::string& line : stage::Log::lines())
            logged = logged || line.find("SKLoading") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST(PauseResume, BackgroundStopsEffectsAndForegroundResumesOnlyTheMusic) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    // Gives the background call an effect to stop; the log is then cleared so that only the calls
    // made by the delegate are compared.
    stage::AudioEngine::getInstance()->playEffect("publicAudio/pubclick.mp3");
    s.clearAudio();

    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(stage::Director::getInstance()->isPaused());
    std::vector<std::string> ops;
    for (const stage::AudioCall& call : s.audio()) ops.push_back(call.op);
    // The whole list is compared, so the order counts and any additional audio call fails the
    // test.
    EXPECT_EQ(ops, (std::vector<std::string>{"pauseMusic", "stopAllEffects"}));

    s.clearAudio();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(stage::Director::getInstance()->isPaused());
    ops.clear();
    for (const stage::AudioCall& call : s.audio()) ops.push_back(call.op);
    // Effects were stopped rather than paused, so there is nothing of them to resume.
    EXPECT_EQ(ops, std::vector<std::string>{"resumeMusic"});
}

TEST(CloseQuestion, BackKeyAsksTheHostAndCancelGoesOn) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    stage::Scene* home = s.runningScene();
    s.back();
    s.advance(1);
    // The back key only sends the question to the host. The game stays on its scene until one of
    // the two answers below arrives.
    EXPECT_EQ(count(s.hostMethods(), "sendMSG_ColoseAPPDialog"), 1);
    EXPECT_EQ(s.runningScene(), home);

    // A host may pause while its question is up; cancel resumes where the game was.
    stage::Director::getInstance()->pause();
    nativeCancleCloseApp();
    EXPECT_FALSE(stage::Director::getInstance()->isPaused());
    EXPECT_FALSE(stage::Director::getInstance()->isEnded());
    s.frames(1);
    EXPECT_EQ(s.runningScene(), home);

    nativeCloseApp();
    // Closing takes effect within the call: the director reports its end without another frame
    // being run.
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

TEST(BareHost, GameStartsAndHostButtonsDoNothingVisible) {
    Scenario::Options options;
    options.hostImplementsAll = false;
    Scenario s(options);
    ASSERT_TRUE(s.boot());
    stage::Scene* home = s.runningScene();
    ASSERT_NE(layerOnStage<ZQMainLayer>(s), nullptr);
    s.tap(1200, 700);  // parents
    s.tap(236, 300);   // shell
    s.back();
    s.advance(1);
    EXPECT_EQ(s.runningScene(), home);
    // The host's own count stays at 0 because it has no such method, while hostMethods still lists
    // the attempt. Together they show that the button was hit and the call went nowhere.
    EXPECT_EQ(s.host().count("sendMSG_openUsercenter"), 0u);
    EXPECT_EQ(count(s.hostMethods(), "sendMSG_openUsercenter"), 1);
    EXPECT_EQ(count(s.hostMethods(), "sendMSG_PlayGameVedio"), 1);
    EXPECT_EQ(count(s.hostMethods(), "sendMSG_ColoseAPPDialog"), 1);
}

TEST(HostBridge, CallsGoToTheirClassesWithTheirSignatures) {
    Scenario s;
    ZQUserSingleton::jni_openUsercenter();
    JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages", "/tmp/colthesFile.png");
    // The answer must be set before the call; it is true here so that it differs from the false
    // that a missing method gives.
    s.host().setBoolAnswer(kHostMainActivityClass, "isNetWorkOk", true);
    EXPECT_TRUE(JNItools::callJavaStaticGetbool("isNetWorkOk"));
    JNItools::callJavaToMore();
    ZQUmeng::event("game_SandLayer");
    ZQUmeng::endLogPageView("changeClothesLayer");

    struct Expected {
        const char* classPath;
        const char* method;
        const char* signature;
        std::vector<std::string> args;
    };
    // The rows follow the order of the calls above. Arguments are recorded as text, so the int of
    // an analytics call appears as "0" for an event and "2" for the end of a page.
    const std::vector<Expected> expected = {
        {kHostUserPluginClass, "sendMSG_openUsercenter", "()V", {}},
        {kHostMainActivityClass,
         "sendMSG_UpdateMediaImages",
         "(Ljava/lang/String;)V",
         {"/tmp/colthesFile.png"}},
        {kHostMainActivityClass, "isNetWorkOk", "()Z", {}},
        {kHostMainActivityClass, "sendMSG_toMore", "()V", {}},
        {kHostMainActivityClass,
         "sendMSG_UmengAnalytics",
         "(Ljava/lang/String;I)V",
         {"game_SandLayer", "0"}},
        {kHostMainActivityClass,
         "sendMSG_UmengAnalytics",
         "(Ljava/lang/String;I)V",
         {"changeClothesLayer", "2"}},
    };
    auto calls = s.host().calls();
    // Fatal on a mismatch because the loop uses the same index for both lists. The scenario is
    // never booted, so calls made at start-up are not among them.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].classPath, expected[i].classPath) << i;
        EXPECT_EQ(calls[i].method, expected[i].method) << i;
        EXPECT_EQ(calls[i].signature, expected[i].signature) << i;
        EXPECT_EQ(calls[i].args, expected[i].args) << i;
    }
}

TEST(HostBridge, MissingBoolMethodReadsAsFalse) {
    Scenario::Options options;
    options.hostImplementsAll = false;
    Scenario s(options);
    // Without the method on the host there is no answer to read, so the caller sees "no network"
    // instead of a failure.
    EXPECT_FALSE(JNItools::callJavaStaticGetbool("isNetWorkOk"));
}

}  // namespace
