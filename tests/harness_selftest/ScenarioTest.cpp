// The harness itself, with a small demo scene: input reaches handlers at design points, time
// runs in whole frames, lookups follow tags, drawing happens on demand, nothing leaks between
// scenarios.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/Scenario.h"
#include "stage/stage.h"

namespace {

// Records what reaches it and counts its updates.
class DemoLayer : public stage::LayerColor {
  public:
    // The layer is as large as the 1280 x 768 design frame, so its colour shows wherever the
    // demo's box does not cover it.
    static stage::Ptr<DemoLayer> create() {
        auto layer = std::make_shared<DemoLayer>();
        layer->initWithColor(stage::Color4B(200, 30, 40, 255), 1280, 768);
        layer->setup();
        return layer;
    }
    void setup() {
        setTouchMode(stage::Touch::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void onEnter() override {
        LayerColor::onEnter();
        // Counting starts when the layer comes on stage, so the frame that Scenario::run() runs is
        // already in updates and elapsed before a test advances time.
        scheduleUpdate();
    }
    void update(float dt) override {
        ++updates;
        elapsed += dt;
    }
    // Accepts every touch wherever it lands; the tests count on the moves and the end of that
    // touch then arriving here too.
    bool ccTouchBegan(stage::Touch* t) override {
        began.push_back(t->getLocation());
        beganIds.push_back(t->getId());
        return true;
    }
    void ccTouchMoved(stage::Touch* t) override { moved.push_back(t->getLocation()); }
    void ccTouchEnded(stage::Touch* t) override { ended.push_back(t->getLocation()); }
    void keyBackClicked() override { ++backs; }

    int updates = 0;
    float elapsed = 0;
    int backs = 0;
    std::vector<stage::Vec2> began, moved, ended;
    std::vector<int> beganIds;
};

// A small tree for lookups: layer tagged 10, box tagged 20, inner node tagged 30. The box covers x
// 600 to 700 and y 300 to 400. The tests declare the Demo after their Scenario, so it is destroyed
// first, while the scenario still stands.
struct Demo {
    stage::Ptr<stage::Scene> scene = stage::Scene::create();
    stage::Ptr<DemoLayer> layer = DemoLayer::create();
    Demo() {
        scene->addChild(layer, 0, 10);
        auto box = stage::LayerColor::create(stage::Color4B(20, 90, 220, 255), 100, 100);
        box->setPosition(600, 300);
        layer->addChild(box, 1, 20);
        auto inner = stage::Node::create();
        inner->setPosition(10, 20);
        box->addChild(inner, 0, 30);
    }
};

TEST(Scenario, InputReachesTheLayerAtDesignPoints) {
    harness::Scenario s;
    Demo demo;
    s.run(demo.scene);

    s.tap(100, 200);
    ASSERT_EQ(demo.layer->began.size(), 1u);
    EXPECT_FLOAT_EQ(demo.layer->began[0].x, 100);
    EXPECT_FLOAT_EQ(demo.layer->began[0].y, 200);
    ASSERT_EQ(demo.layer->ended.size(), 1u);

    // The tap above adds no move, so the count is exactly the four steps, the last of which lands
    // on the end point itself.
    s.drag({10, 10}, {110, 60}, 4);
    ASSERT_EQ(demo.layer->moved.size(), 4u);
    EXPECT_FLOAT_EQ(demo.layer->moved.back().x, 110);
    EXPECT_FLOAT_EQ(demo.layer->moved.back().y, 60);
    EXPECT_FLOAT_EQ(demo.layer->ended.back().x, 110);

    s.back();
    EXPECT_EQ(demo.layer->backs, 1);
}

TEST(Scenario, FingersAndTheMouseGetTheTouchIdsOfTheRunnersMapping) {
    harness::Scenario s;
    Demo demo;
    s.run(demo.scene);
    // Finger 40 takes id 0 and finger 41 takes id 1. Releasing 40 frees id 0, which finger 42 then
    // gets although 41 still holds 1. With all fingers up, the mouse drag begins with id 0 as
    // well.
    s.press(10, 10, harness::Finger{40});
    s.press(20, 20, harness::kMouse);  // a finger is down: the touch screen's own mouse
    s.press(30, 30, harness::Finger{41});
    s.release(10, 10, harness::Finger{40});
    s.tap(40, 40, harness::Finger{42});  // the lowest free id again
    s.release(30, 30, harness::Finger{41});
    s.drag({50, 50}, {60, 60}, 1, harness::kMouse);
    // The mouse press at (20, 20) is missing here: four begins, not five, and likewise four ends,
    // for fingers 40, 42 and 41 and the final drag.
    EXPECT_EQ(demo.layer->beganIds, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(demo.layer->began.back(), stage::Vec2(50, 50));
    EXPECT_EQ(demo.layer->moved, std::vector<stage::Vec2>{stage::Vec2(60, 60)});
    EXPECT_EQ(demo.layer->ended.size(), 4u);
}

TEST(Scenario, AdvanceRunsWholeFramesOfOneSixtieth) {
    harness::Scenario s;
    Demo demo;
    s.run(demo.scene);
    // run() has already run a frame, so the checks below compare differences, not totals.
    const int before = demo.layer->updates;
    const unsigned framesBefore = s.frameCount();

    s.advance(1.0);
    EXPECT_EQ(demo.layer->updates - before, 60);
    s.advance(0.25);  // 15 frames
    s.frames(3);
    // 60 + 15 + 3 frames, with one update in each.
    EXPECT_EQ(demo.layer->updates - before, 78);
    EXPECT_EQ(s.frameCount() - framesBefore, 78u);
    // Both sides include the frame from run(); the tolerance absorbs the rounding of many small
    // float additions.
    EXPECT_NEAR(demo.layer->elapsed, (demo.layer->updates) / 60.0f, 1e-3);
}

TEST(Scenario, FindFollowsAPathOfTags) {
    harness::Scenario s;
    Demo demo;
    EXPECT_EQ(s.find(10), nullptr);  // nothing on stage yet
    s.run(demo.scene);

    EXPECT_EQ(s.find(10), demo.layer.get());
    ASSERT_NE(s.find(10, 20, 30), nullptr);
    // Each tag must name a direct child of the node before it, so leaving out the box's 20 finds
    // nothing.
    EXPECT_EQ(s.find(10, 30), nullptr);
    EXPECT_EQ(s.find(10, 20, 30, 40), nullptr);
    EXPECT_EQ(s.findAs<DemoLayer>(10), demo.layer.get());
    EXPECT_EQ(s.first<DemoLayer>(), demo.layer.get());
    EXPECT_EQ(s.findAllByTag(30).size(), 1u);

    // Positions add up along the parents: 600 + 10 and 300 + 20.
    const stage::Vec2 world = harness::Scenario::worldPosition(s.find(10, 20, 30));
    EXPECT_FLOAT_EQ(world.x, 610);
    EXPECT_FLOAT_EQ(world.y, 320);
    // Only the box is hidden; the inner node's own flag is untouched, so this tests the check of
    // ancestors.
    s.find(10, 20)->setVisible(false);
    EXPECT_FALSE(harness::Scenario::isShown(s.find(10, 20, 30)));
}

TEST(Scenario, ScreenshotAndPixelDrawOnDemand) {
    harness::Scenario s;
    ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
    Demo demo;
    s.run(demo.scene);

    const stage::Color4B background = s.pixel(50, 50);
    EXPECT_EQ(background, stage::Color4B(200, 30, 40, 255));
    // Inside the box, whereas (50, 50) above lies outside it and shows the layer.
    const stage::Color4B box = s.pixel(650, 350);
    EXPECT_EQ(box, stage::Color4B(20, 90, 220, 255));

    const std::string path = s.writablePath() + "shot.png";
    ASSERT_TRUE(s.screenshot(path));
    std::ifstream png(path, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG signature carries these letters in its second to fourth bytes. The zeroed buffer makes
    // an unreadable file fail here.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(Scenario, StateDoesNotLeakIntoTheNextScenario) {
    std::string writable;
    {
        harness::Scenario s;
        writable = s.writablePath();
        EXPECT_TRUE(std::filesystem::is_directory(writable));
        s.scriptRandom({7, 8, 9});
        // Takes one of the three scripted values, leaving two behind for the next scenario to
        // clear.
        EXPECT_EQ(stage::arc4random(), 7u);
        stage::UserDefault::getInstance()->setIntegerForKey("gameLanguage", 1);
        s.setClock(12345);
        Demo demo;
        s.run(demo.scene);
    }
    EXPECT_FALSE(std::filesystem::exists(writable));

    harness::Scenario s;
    EXPECT_NE(s.writablePath(), writable);
    EXPECT_EQ(stage::Random::scriptedLeft(), 0u);
    EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("gameLanguage", 0), 0);
    EXPECT_EQ(stage::wallTime(), harness::Scenario::Options().clock);
    EXPECT_EQ(s.runningScene(), nullptr);
}

TEST(Scenario, RandomIsSeededFromTheOptions) {
    std::vector<uint32_t> first, second;
    {
        harness::Scenario s;
        for (int i = 0; i < 4; ++i) first.push_back(stage::arc4random());
    }
    {
        harness::Scenario s;
        for (int i = 0; i < 4; ++i) second.push_back(stage::arc4random());
    }
    EXPECT_EQ(first, second);
}

TEST(Scenario, BootShowsTheHomeSceneOnlyAfterTheVideoEnds) {
    {
        harness::Scenario s;
        ASSERT_TRUE(s.bootWithoutVideoEnd());
        // 300 frames pass without a scene, so elapsed time alone does not open the home scene.
        s.advance(5);
        EXPECT_EQ(s.runningScene(), nullptr);
        EXPECT_EQ(s.host().count("sendMSG_PlayVedio"), 1u);
    }
    harness::Scenario s;
    ASSERT_TRUE(s.boot());
    EXPECT_NE(s.runningScene(), nullptr);
    EXPECT_EQ(s.host().count("sendMSG_PlayVedio"), 1u);
}

}  // namespace
