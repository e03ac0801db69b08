// The home screen: buttons, pulse, particle, music, clock rule, analytics.
#include <gtest/gtest.h>

#include <cmath>

#include "SKLoading.h"
#include "ShellFixtures.h"
#include "ZQMainLayer.h"
#include "stage/render/TextureCache.h"
#include "stage/stage.h"

using harness::Scenario;
using shelltest::count;
using shelltest::isTransition;
using shelltest::layerOnStage;

namespace {

// Boots the game in the scenario harness, taps or lets time pass, and then reads nodes, audio
// calls, analytics lines and host calls back. The tag lookup accepts an item only when its menu
// hangs directly on the running scene's ZQMainLayer, so an equal tag elsewhere does not match, and
// it gives null when nothing fits. During a fade the running scene is the transition, so checks on
// the next layer first let the fade run out. Tests that count sounds after an action clear the
// audio record just before it.
stage::Node* button(const Scenario& s, int tag) {
    auto nodes = s.findAllByTag(tag);
    for (stage::Node* n : nodes)
        if (dynamic_cast<stage::Menu*>(n->getParent()) &&
            n->getParent()->getParent() == layerOnStage<ZQMainLayer>(s))
            return n;
    return nullptr;
}

TEST(HomeScreen, ButtonsSitWhereTheTableSays) {
    struct Row {
        int tag;
        float x, y, scale;
    };
    constexpr Row kRows[] = {
        {1, 1200, 700, 0.6f}, {4, 236, 300, 1}, {5, 1050, 300, 1}, {6, 640, 320, 1}};
    Scenario s;
    ASSERT_TRUE(s.boot());
    for (const Row& row : kRows) {
        stage::Node* item = button(s, row.tag);
        ASSERT_NE(item, nullptr) << row.tag;
        EXPECT_EQ(item->getPosition(), stage::Vec2(row.x, row.y)) << row.tag;
        EXPECT_EQ(item->getParent()->getZOrder(), 100) << row.tag;
        // Tag 6 is left out because the item at (640, 320) pulses: its scale depends on the moment
        // it is read.
        if (row.tag != 6) {
            EXPECT_FLOAT_EQ(item->getScale(), row.scale) << row.tag;
        }
    }
}

TEST(HomeScreen, BigButtonPulsesFromScaleOne) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    stage::Node* big = button(s, ZQMainLayer::kTagBigButton);
    ASSERT_NE(big, nullptr);
    EXPECT_NEAR(big->getScale(), 1.0f, 0.01f);
    // 0.8 s is half a pulse: scale 1.0 at the start, 1.1 at 0.8 s, 1.0 at 1.6 s, 1.1 at 2.4 s. The
    // second rise shows that the pulse repeats.
    s.advance(0.8);
    EXPECT_NEAR(big->getScale(), 1.1f, 0.01f);
    s.advance(0.8);
    EXPECT_NEAR(big->getScale(), 1.0f, 0.01f);
    s.advance(0.8);
    EXPECT_NEAR(big->getScale(), 1.1f, 0.01f);
}

TEST(HomeScreen, BigButtonClicksSparklesAndLeavesForTheMapAfterAThirdOfASecond) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    // Start-up sounds are dropped here, so a click or a stopMusic found below comes from the tap.
    s.clearAudio();
    s.tap(640, 320);
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));
    ZQMainLayer* home = layerOnStage<ZQMainLayer>(s);
    ASSERT_NE(home, nullptr);
    bool sparkle = false;
    for (const auto& child : home->getChildren())
        if (dynamic_cast<stage::ParticleSystemQuad*>(child.get())) {
            sparkle = true;
            // 91 is under the menus' 100, so the particles draw behind the buttons.
            EXPECT_EQ(child->getZOrder(), 91);
            EXPECT_EQ(child->getPosition(), stage::Vec2(640, 308));
        }
    EXPECT_TRUE(sparkle);

    // The two looks at 0.25 s and 0.35 s enclose the wait of a third of a second. The analytics
    // event goes out with the scene change, not with the tap.
    s.advance(0.25);
    EXPECT_FALSE(isTransition(s));
    EXPECT_EQ(count(s.analytics(), "main_ClickMainBtn:0"), 0);
    s.advance(0.1);
    EXPECT_TRUE(isTransition(s));
    EXPECT_EQ(count(s.analytics(), "main_ClickMainBtn:0"), 1);
    bool stopped = false;
    for (const stage::AudioCall& call : s.audio()) stopped |= call.op == "stopMusic";
    EXPECT_TRUE(stopped);
    s.advance(1.0);
    ASSERT_NE(layerOnStage<SKLoading>(s), nullptr);
    EXPECT_EQ(layerOnStage<SKLoading>(s)->getSceneValue(), 4);
}

TEST(HomeScreen, StarfishFadesToTheQuizAndHostButtonsStay) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    stage::Scene* home = s.runningScene();
    s.tap(1200, 700);
    s.tap(236, 300);
    // Half a second outlasts the big button's wait, so a scene change delayed in the same way
    // would show here too.
    s.advance(0.5);
    EXPECT_EQ(s.runningScene(), home);
    EXPECT_EQ(s.host().count("sendMSG_openUsercenter"), 1u);
    EXPECT_EQ(s.host().count("sendMSG_PlayGameVedio"), 1u);

    s.tap(1050, 300);
    // A tenth of a second is enough: the starfish has no wait before its fade.
    s.advance(0.1);
    EXPECT_TRUE(isTransition(s));
    s.advance(1.0);
    ASSERT_NE(layerOnStage<SKLoading>(s), nullptr);
    EXPECT_EQ(layerOnStage<SKLoading>(s)->getSceneValue(), 11);
}

TEST(HomeScreen, MusicLoopsWhileUpAndStopsOnLeaving) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    ASSERT_FALSE(s.audio().empty());
    bool looping = false;
    for (const stage::AudioCall& call : s.audio())
        looping |=
            call.op == "playMusic" && call.path == "mainScene/audio/homebackmusic.ogg" && call.loop;
    EXPECT_TRUE(looping);
    // Comparing the whole list also proves that start-up sends no other analytics line.
    EXPECT_EQ(s.analytics(), std::vector<std::string>{"ZQMainLayer:1"});

    // The starfish does not stop the music itself: leaving the screen does.
    auto stops = [&s] {
        int n = 0;
        for (const stage::AudioCall& call : s.audio()) n += call.op == "stopMusic";
        return n;
    };
    s.clearAudio();
    s.tap(1050, 300);
    // At 0.5 s the fade is still running and the home screen is alive, so the count is 0. At 1.5 s
    // the fade is over, the screen is gone, and its one stop has been recorded.
    s.advance(0.5);
    EXPECT_EQ(stops(), 0);
    s.advance(1.0);
    EXPECT_EQ(stops(), 1);
}

TEST(HomeScreen, ReturningBuildsAFreshScreenWithMusicFromTheStart) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    // This brings the pulse to its peak of 1.1, so a reused screen would be told apart from a new
    // one by its scale.
    s.advance(0.8);
    s.clearAudio();
    s.run(SKLoading::scene(2));
    // 1.4 s ends just short of the loader's 1.5 s wait. Single frames then stop at the first one
    // with the home layer, before its pulse has grown past 1.005.
    s.advance(1.4);
    for (int i = 0; i < 12 && !layerOnStage<ZQMainLayer>(s); ++i) s.frames(1);
    ZQMainLayer* home = layerOnStage<ZQMainLayer>(s);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(count(s.musicPlayed(), "mainScene/audio/homebackmusic.ogg"), 1);
    stage::Node* big = button(s, ZQMainLayer::kTagBigButton);
    ASSERT_NE(big, nullptr);
    EXPECT_LT(big->getScale(), 1.005f);
    // One page start is from booting, the other from the screen built on return.
    EXPECT_EQ(count(s.analytics(), "ZQMainLayer:1"), 2);
}

// Leaving drops the home screen's own pictures from the texture cache.
TEST(HomeScreen, LeavingDropsItsTextures) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    auto* textures = stage::TextureCache::getInstance();
    // Without this check the null results below would also pass if the picture had never been
    // cached.
    ASSERT_NE(textures->textureForKey("mainScene/image/bg.png"), nullptr);
    s.tap(1050, 300);  // starfish: the fade releases the home screen at its end
    s.advance(1.1);
    ASSERT_EQ(layerOnStage<ZQMainLayer>(s), nullptr);
    for (const char* texture : {"mainScene/image/bg.png", "mainScene/image/biaoti.png",
                                "mainScene/image/biscuitBigbutton.png"})
        EXPECT_EQ(textures->textureForKey(texture), nullptr) << texture;
}

// The promotion sign appears only after 2016-03-06 02:35:29 UTC.
TEST(HomeScreen, PromotionSignOnlyAfterTheFixedSecond) {
    struct Case {
        std::time_t clock;
        bool shown;
    };
    // The first clock value is the named second itself and still hides the sign, so the comparison
    // is strict: one second later shows it. A clock of 0 counts as early.
    constexpr Case kCases[] = {{1457231729, false}, {1457231730, true}, {0, false}};
    for (const Case& c : kCases) {
        Scenario::Options options;
        options.clock = c.clock;
        // The clock is handed over when the scenario is built, so every case needs its own.
        Scenario s(options);
        ASSERT_TRUE(s.boot());
        ZQMainLayer* home = layerOnStage<ZQMainLayer>(s);
        ASSERT_NE(home, nullptr);
        stage::Node* sign = home->getChildByTag(ZQMainLayer::kTagMoreIcon);
        EXPECT_EQ(sign != nullptr, c.shown) << c.clock;
        if (sign) {
            EXPECT_EQ(sign->getZOrder(), 100);
        }
    }
}

TEST(HomeScreen, BackKeyNeverLeavesByItself) {
    Scenario s;
    ASSERT_TRUE(s.boot());
    stage::Scene* home = s.runningScene();
    s.back();
    s.back();
    s.advance(3);
    EXPECT_EQ(s.runningScene(), home);
    EXPECT_EQ(s.host().count("sendMSG_ColoseAPPDialog"), 2u);
}

}  // namespace
