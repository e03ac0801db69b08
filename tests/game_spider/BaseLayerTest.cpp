// The game base layer: the way out (home button and back key), the shared word sheet, and the
// frame-animation maker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameBaseLayer.h"
#include "SKLoading.h"
#include "ZQMarvoChooseLayer.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

using harness::Scenario;

namespace {

constexpr const char* kWordFrame = "pu16bee.png";

// A bare game on the base layer; it counts its own home clicks when asked to override them.
class TestGame : public GameBaseLayer {
  public:
    static stage::Ptr<stage::Scene> scene(bool overrideClick = false) {
        auto layer = std::make_shared<TestGame>();
        layer->overrideClick_ = overrideClick;
        if (!layer->init()) return nullptr;
        auto scene = stage::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    void homeMenuClick() override {
        ++clicks;
        if (!overrideClick_) GameBaseLayer::homeMenuClick();
    }
    int clicks = 0;

  private:
    bool overrideClick_ = false;
};

bool hasWordFrames() {
    return stage::SpriteFrameCache::getInstance()->hasFrame(kWordFrame);
}

// The audio calls of interest, in order, from the log.
std::vector<std::string> exitCalls(const Scenario& s) {
    std::vector<std::string> calls;
    for (const stage::AudioCall& c : s.audio()) {
        if (c.op == "stopAllEffects" || c.op == "stopMusic" ||
            (c.op == "playEffect" && c.path == GameBaseLayer::kClick))
            calls.push_back(c.op);
    }
    return calls;
}

enum class Way { HomeButton, BackKey };

class BaseLayerWayOut : public ::testing::TestWithParam<Way> {};

TEST_P(BaseLayerWayOut, StopsSoundsFadesAndOpensTheLevelMap) {
    Scenario s;
    s.run(TestGame::scene());
    ASSERT_NE(s.first<TestGame>(), nullptr);
    stage::AudioEngine::getInstance()->playBackgroundMusic("s187spider/audio/s187bgmusic.ogg",
                                                           true);
    stage::AudioEngine::getInstance()->playEffect("publicAudio/pubrain.mp3", true);
    s.clearAudio();

    if (GetParam() == Way::HomeButton)
        s.tap(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY);
    else
        s.back();

    EXPECT_EQ(exitCalls(s),
              (std::vector<std::string>{"stopAllEffects", "playEffect", "stopMusic"}));
    // Through the fade to the loading backdrop, then the level map.
    EXPECT_NE(dynamic_cast<stage::TransitionFade*>(s.runningScene()), nullptr);
    s.advance(1.2);
    EXPECT_EQ(s.first<TestGame>(), nullptr);
    ASSERT_NE(s.first<SKLoading>(), nullptr);
    EXPECT_EQ(s.first<SKLoading>()->getSceneValue(), 4);
    s.advance(1.5);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(GameBaseLayer, BaseLayerWayOut,
                         ::testing::Values(Way::HomeButton, Way::BackKey), [](const auto& info) {
                             return info.param == Way::HomeButton ? "HomeButton" : "BackKey";
                         });

// The back key is off during the fade, as touches are: a second press neither replays the click
// nor restarts the fade, and the map arrives 2.5 s after the first press.
TEST(GameBaseLayer, SecondBackDuringTheFadeIsIgnored) {
    Scenario s;
    s.run(TestGame::scene());
    s.clearAudio();
    s.back();
    s.advance(0.5);
    s.back();
    EXPECT_EQ(exitCalls(s),
              (std::vector<std::string>{"stopAllEffects", "playEffect", "stopMusic"}));
    s.advance(0.55);  // 1.05 s after the first press: the fade is over
    ASSERT_NE(s.first<SKLoading>(), nullptr);
    s.advance(1.5);
    EXPECT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
}

TEST(GameBaseLayer, HomeButtonAndBackKeyGoThroughTheVirtualHomeClick) {
    Scenario s;
    s.run(TestGame::scene(true));
    auto* game = s.first<TestGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->getChildByTag(GameBaseLayer::kTagHomeMenu), nullptr);
    s.tap(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY);
    s.back();
    EXPECT_EQ(game->clicks, 2);
    s.advance(3);
    EXPECT_EQ(s.first<TestGame>(), game);  // the override did not leave
}

TEST(GameBaseLayer, WordFramesLeaveWithTheGameAndComeBackWithTheNext) {
    Scenario s;
    ASSERT_FALSE(hasWordFrames());
    s.run(TestGame::scene());
    EXPECT_TRUE(hasWordFrames());
    s.back();
    s.advance(1.2);  // the fade is over; the game is gone, the backdrop shows
    ASSERT_EQ(s.first<TestGame>(), nullptr);
    EXPECT_FALSE(hasWordFrames());
    s.run(TestGame::scene());
    EXPECT_TRUE(hasWordFrames());
}

bool shows(stage::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(
        stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
}

TEST(GameBaseLayer, InitActionRunsFramesForwardBackwardOnceOrForever) {
    // The word boxes pu16wordbox0001..0003 are numbered frames of the shared sheet.
    struct Case {
        int count;
        bool forever;
        int reverse;
        std::vector<int> frames;  // shown at 0.05, 0.15, 0.25, ... s (0.1 s per frame)
    };
    const Case cases[] = {
        {3, false, 0, {1, 2, 3, 3, 3}}, {3, false, 1, {3, 2, 1, 1, 1}},
        {3, true, 1, {3, 2, 1, 3, 2}},  {1, false, 0, {1, 1, 1}},
        {1, true, 7, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " reverse " << c.reverse
                                        << " forever " << c.forever);
        Scenario s;
        s.run(TestGame::scene());
        auto* game = s.first<TestGame>();
        ASSERT_NE(game, nullptr);
        auto sprite = stage::Sprite::createWithSpriteFrameName("pu16wordbox0002.png");
        ASSERT_NE(sprite, nullptr);
        game->addChild(sprite);
        s.advance(0.05);
        game->init_Action("pu16wordbox000", c.count, sprite.get(), c.forever, c.reverse, 0.1f);
        EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            s.advance(i == 0 ? 0.05 : 0.1);
            EXPECT_TRUE(
                shows(sprite.get(), "pu16wordbox000" + std::to_string(c.frames[i]) + ".png"))
                << "sample " << i;
        }
        EXPECT_EQ(sprite->numberOfRunningActions(), c.forever ? 1u : 0u);
    }
}

TEST(GameBaseLayer, RemoveSpriteDetachesItAndStopsItsActions) {
    Scenario s;
    s.run(TestGame::scene());
    auto* game = s.first<TestGame>();
    ASSERT_NE(game, nullptr);
    auto sprite = stage::Sprite::createWithSpriteFrameName("pu16bee.png");
    ASSERT_NE(sprite, nullptr);
    game->addChild(sprite);
    sprite->runAction(stage::Sequence::create(
        stage::DelayTime::create(0.5f),
        stage::CallFuncN::create([game](stage::Node* n) { game->removeSprite(n); })));
    sprite->runAction(stage::RepeatForever::create(stage::RotateBy::create(1, 90)));
    s.advance(0.6);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

}  // namespace
