// The tour: sections in order, steps played on the headless runner, the files it writes.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Game/spider/SKSpiderGame.h"
#include "HostedGame.h"
#include "SceneNumbers.h"
#include "ZQMarvoChooseLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "harness/Scenario.h"
#include "stage/platform/HeadlessRunner.h"
#include "stage/stage.h"
#include "tour/Journeys.h"
#include "tour/TourRunner.h"
#include "tour/TourScript.h"
#include "tour/WebJourney.h"

namespace {

// Carries one fact from a step, played deep inside the tour, to the test that checks it: the steps
// are built by a plain function that cannot see the test's members. It starts false and nothing
// sets it back.
bool& sawSpiderGame() {
    static bool saw = false;
    return saw;
}

// Constructing a section at namespace scope is enough to put it in the tour's list, where the test
// below finds it. This one is defined before the other but has the higher order number, so order
// of definition cannot pass for sorting.
tour::Section late(900, "zz-late", [] { return std::vector<tour::Step>{tour::wait(1)}; });
tour::Section early(50, "aa-early", [] { return std::vector<tour::Step>{tour::back()}; });

// The order number decides first: 50 puts aa-early directly after start. select() answers in
// running order too, so asking for zz-late before start still gives start first.
TEST(TourScript, SectionsRunByOrderThenName) {
    std::vector<std::string> names;
    for (const tour::Section* s : tour::TourScript::sections()) names.push_back(s->name());
    // Guards the index below; start and the two sections defined here make three.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "start");
    EXPECT_EQ(names[1], "aa-early");
    auto chosen = tour::TourScript::select({"zz-late", "start"});
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0]->name(), "start");
    EXPECT_EQ(chosen[1]->name(), "zz-late");
}

// Remembers where it was touched and makes one sound, so that a single tap can be checked both in
// the game and in the event log.
class Tapped : public stage::Layer {
  public:
    bool ccTouchBegan(stage::Touch* t) override {
        at = t->getLocation();
        // The call itself is what counts here: it must appear as an audio line in events.log.
        stage::AudioEngine::getInstance()->playEffect("publicAudio/none.mp3");
        return true;
    }
    stage::Vec2 at;
};

TEST(TourRunner, PlaysStepsAndWritesShotsSheetAndEvents) {
    harness::Scenario s;
    auto scene = stage::Scene::create();
    auto layer = std::make_shared<Tapped>();
    // make_shared runs only the constructor, so init is called by hand.
    layer->init();
    layer->setTouchMode(stage::Touch::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(stage::LayerColor::create(stage::Color4B(0, 120, 200, 255)));
    scene->addChild(layer);
    s.run(scene);

    stage::HeadlessRunner runner;
    const std::string out = s.writablePath() + "tour";
    std::filesystem::create_directories(out);
    tour::EventLog events;
    // Declared after the runner and the log it is given, and so destroyed before them.
    tour::TourRunner walk(runner, events, out);
    using namespace tour;
    walk.run({tap(300, 200), wait(0.5), shot("first"), shot("second")});

    EXPECT_FLOAT_EQ(layer->at.x, 300);
    EXPECT_FLOAT_EQ(layer->at.y, 200);
    // Half a second at 60 frames a second is 30 frames, and the tap and the two shots add just one
    // between them.
    EXPECT_EQ(runner.framesRun(), 31u);

    // Where nothing can be drawn the test stops here with that message, after the touch and frame
    // checks, which need no picture.
    ASSERT_TRUE(runner.initGraphics()) << harness::kNoDrawing;
    // The log and the contact sheet are read after this call, once the walk has been closed.
    EXPECT_TRUE(walk.finish());
    std::ifstream in(out + "/events.log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("step  tap (300, 200)"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("audio  playEffect publicAudio/none.mp3"), std::string::npos);
    EXPECT_EQ(walk.shots().size(), 2u);
    // A size limit catches an empty or cut-off file without tying the test to exact pixels.
    EXPECT_GT(std::filesystem::file_size(out + "/first.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(out + "/contact-sheet.png"), 1000u);
    EXPECT_NE(log.str().find("shot  second.png"), std::string::npos);
}

// Sections of the journey helpers, registered outside the tour's list.
std::vector<tour::Step> intoTheSpiderGameAndBack() {
    using namespace tour;
    std::vector<Step> steps = openHouse(scenes::kSpider);
    // The check has to run while the spider game is open. The lambda is called when the walk
    // reaches this step, not when the list is built, and it returns an empty list because it has
    // no further steps to add.
    steps.push_back(then([] {
        sawSpiderGame() = SKSpiderGame::shareGame() != nullptr;
        return std::vector<Step>{};
    }));
    append(steps, comeHome());
    return steps;
}
// Taps once, waits and ends without going home, which is the mistake the test wants reported.
std::vector<tour::Step> leftOnTheMap() {
    using namespace tour;
    return std::vector<Step>{tap(640, 320), wait(3.5)};
}

// The test hands these two to runSections by address, so it does not depend on where they stand in
// the tour's order.
tour::Section journey(990, "zz-journey", intoTheSpiderGameAndBack);
tour::Section stray(991, "zz-stray", leftOnTheMap);

// Walks through the whole game, from its home screen.
class BootedWalk : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp makes googletest skip the test body, so no walk starts on a game
    // that did not boot.
    void SetUp() override { ASSERT_TRUE(s.boot()); }
    harness::Scenario s;
    stage::HeadlessRunner runner;
    tour::EventLog events;
    // Members are built in the order they are declared, so s, runner and events must stay above
    // this line, which uses all three.
    tour::TourRunner walk{runner, events, s.writablePath()};
};
class TourJourneys : public BootedWalk {};

TEST_F(TourJourneys, EverySectionMustEndOnTheHomeScreen) {
    ASSERT_TRUE(tour::onHomeScreen());

    // Into the spider game by its house and home again.
    EXPECT_TRUE(tour::runSections(walk, events, {&journey}));
    // Without this the walk could pass by never entering the game and simply staying at home.
    EXPECT_TRUE(sawSpiderGame());
    EXPECT_TRUE(tour::onHomeScreen());

    // A section left on the level map fails by its name; the next one starts at home again.
    stage::Log::clear();
    // The return value, the engine's log and the event log must all report the failure. Home is
    // checked once more at the end, since runSections has to bring the game back there after a bad
    // section.
    EXPECT_FALSE(tour::runSections(walk, events, {&stray}));
    EXPECT_TRUE(stage::Log::contains("section \"zz-stray\" did not end on the home screen"));
    bool named = false;
    for (const std::string& line : events.lines())
        named = named || line.find("zz-stray did not end on the home screen") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(tour::onHomeScreen());
}

// Steps played on an empty scene.
class TourSteps : public ::testing::Test {
  protected:
    // On an empty scene there is no game code to use up random numbers between the steps.
    void SetUp() override { s.run(stage::Scene::create()); }
    harness::Scenario s;
    stage::HeadlessRunner runner;
    tour::EventLog events;
    tour::TourRunner walk{runner, events, s.writablePath()};
};

TEST_F(TourSteps, ASeedStepMakesTheDrawsAfterItTheSameWhateverCameBefore) {
    // Uses up a given number of draws, seeds, and returns the next two values. After 0 or 7
    // earlier draws the pair must be the same, so the seed has to replace the generator's whole
    // state.
    auto drawsAfterSeed = [&](int drawsBefore) {
        for (int i = 0; i < drawsBefore; ++i) stage::arc4random();
        walk.run({tour::seed(42)});
        return std::vector<uint32_t>{stage::arc4random(), stage::arc4random()};
    };
    EXPECT_EQ(drawsAfterSeed(0), drawsAfterSeed(7));
    EXPECT_EQ(runner.framesRun(), 0u) << "a seed takes no time";
}

TEST_F(TourSteps, ARandomStepQueuesTheValuesOfTheNextDraws) {
    // The queued values come back unchanged and in order, even though they are drawn after run()
    // has returned.
    walk.run({tour::scriptRandom({5, 9})});
    EXPECT_EQ(stage::arc4random(), 5u);
    EXPECT_EQ(stage::arc4random(), 9u);
    EXPECT_EQ(runner.framesRun(), 0u) << "queuing takes no time";
}

}  // namespace

namespace browser {

// The walk the browser test replays, recorded here: the screens it meets, in order, and the
// frames it counts from the reload on.
// With the desktop host's screens, which the walk's grown-ups' corner needs.
class WebJourney : public HostedGame {
  protected:
    void SetUp() override { bootHome(); }
    stage::HeadlessRunner runner;
    tour::EventLog events;
    tour::TourRunner walk{runner, events, s.writablePath()};
};

// Plays the walk in two parts around the reload, to look at the map in between, and then reads the
// written record back as JSON. The checks cover the order of screens, the named moments and the
// frame count.
TEST_F(WebJourney, OpensEveryGameAndComesBackAndAfterAReloadFindsTheMapWhereItWasLeft) {
    tour::StepRecord record;
    // Attached before the first step, so the record covers the whole walk.
    walk.record(&record);
    const std::vector<tour::Step> steps = tour::webJourney();
    const auto reload = std::find_if(steps.begin(), steps.end(), [](const tour::Step& step) {
        return step.kind == tour::Step::Kind::Reload;
    });
    ASSERT_NE(reload, steps.end());
    // The first part ends after the reload and the steps that open the map again. With the reload
    // at index 40 and three steps in openMap(), this is index 44, one past the last step to play.
    // It holds as long as webJourney() puts exactly those steps after the reload.
    const auto mapAgain = reload + 1 + static_cast<long>(tour::openMap().size());
    walk.run({steps.begin(), mapAgain});
    // After the reload the map is where the last house was tapped, not at its start.
    auto* shown = dynamic_cast<ZQMarvoChooseLayer*>(
        stage::Director::getInstance()->getRunningScene()->getChildren().front().get());
    // Null when the scene's first child is not the map, which would mean the walk stopped on
    // another screen.
    ASSERT_TRUE(shown);
    const float offset = shown->getScrollView()->getContentOffset().x;
    // Scrolling towards later houses moves the content left, so the offset is negative and falls
    // as the map moves on.
    EXPECT_LT(offset, -1000);
    walk.run({mapAgain, steps.end()});
    walk.markScene();
    const std::string path = s.writablePath() + "journey.json";
    ASSERT_TRUE(record.write(path));

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document json;
    ASSERT_FALSE(json.Parse(text.str().c_str()).HasParseError()) << text.str();
    std::vector<std::string> screens, named, hostTaps;
    // -1 means not seen yet; a frame number cannot be negative, so 0 stays usable as a real value.
    long reloadAt = -1, afterReload = -1;
    for (const auto& step : json["steps"].GetArray()) {
        const std::string kind = step["kind"].GetString();
        const std::string name = step["name"].GetString();
        const std::string scene = step["scene"].GetString();
        if (kind == "shot") screens.push_back(scene);
        // Shots whose names start with a digit are left out, so the list holds just the specially
        // named ones. The cast is needed because isdigit is undefined for negative char values.
        if (kind == "shot" && !std::isdigit(static_cast<unsigned char>(name[0])))
            named.push_back(name + " on " + scene);
        if (kind == "reload") named.push_back("reload");
        if (kind == "gate") named.push_back("gate on " + scene);
        if (kind == "hostTap") hostTaps.push_back(name);
        if (kind == "reload") reloadAt = step["frame"].GetInt64();
        // Takes the frame of the first step after the reload and no later one. The reload step
        // itself is excluded, since the line above has just set reloadAt for it.
        if (kind != "reload" && reloadAt >= 0 && afterReload < 0)
            afterReload = step["frame"].GetInt64();
    }
    const std::string home = "ZQMainLayer", map = "ZQMarvoChooseLayer";
    // Home, map, a game, map again, home: for each house.
    ASSERT_GT(screens.size(), std::size(marvomap::kHouses) * 4) << text.str();
    std::set<std::string> games;
    for (size_t h = 0; h < std::size(marvomap::kHouses); ++h) {
        SCOPED_TRACE(h);
        // House h owns four shots from h * 4 on: for the second house, 4 is home, 5 the map, 6 its
        // game and 7 the map again.
        EXPECT_EQ(screens[h * 4], home);
        EXPECT_EQ(screens[h * 4 + 1], map);
        games.insert(screens[h * 4 + 2]);
        EXPECT_EQ(screens[h * 4 + 3], map);
    }
    // The set drops repeats, so this size means that no two houses led to the same screen.
    EXPECT_EQ(games.size(), std::size(marvomap::kHouses));
    // A loading screen here would mean that the shot was taken before the game had opened.
    EXPECT_FALSE(games.count(home) || games.count(map) || games.count("SKLoading"));
    // Then the pool's board in Chinese, the grown-ups' corner past the gate switching the boards
    // to English, and after the reload the board in English; the walk ends at home.
    EXPECT_EQ(named, (std::vector<std::string>{"pool-board-chinese on CZQSCSwimming",
                                               "gate on " + home, "corner on " + home, "reload",
                                               "pool-board-english on CZQSCSwimming"}));
    EXPECT_EQ(hostTaps, (std::vector<std::string>{"English", "Close"}));
    EXPECT_EQ(screens.back(), home);
    EXPECT_GT(reloadAt, 0);
    // The count starts again at the reload, so the first step after it falls exactly at the end of
    // the intro: an intro of 2.5 seconds would give 150, however long the walk before it was.
    EXPECT_EQ(afterReload, std::lround(tour::kIntroSeconds * 60));
}

}  // namespace browser
