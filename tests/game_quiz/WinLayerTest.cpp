// The reward overlay: contents by score, the rolling counter, its end sound, the continue button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WinLayer.h"
#include "harness/Scenario.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"

using harness::Scenario;

namespace {

constexpr const char* kWinVoid = "winGame/winVoid.mp3";
constexpr const char* kNumVoid = "winGame/numVoid.mp3";

// The image file a sprite child of the overlay shows, "" when there is none.
std::string imageOf(stage::Node* overlay, int tag) {
    auto* sprite = dynamic_cast<stage::Sprite*>(overlay->getChildByTag(tag));
    if (!sprite || !sprite->getTexture()) return "";
    return sprite->getTexture()->name();
}

// The digit a digit sprite shows: its window starts at row 450 - 50 d, rounded down to a row.
int digitOf(stage::Node* overlay, int tag) {
    auto* sprite = dynamic_cast<stage::Sprite*>(overlay->getChildByTag(tag));
    if (!sprite) return -1;
    const stage::Rect& rect = sprite->getTextureRect();
    return (450 - static_cast<int>(rect.origin.y)) / 50;
}

float windowY(stage::Node* overlay, int tag) {
    auto* sprite = dynamic_cast<stage::Sprite*>(overlay->getChildByTag(tag));
    return sprite ? sprite->getTextureRect().origin.y : -1.0f;
}

class RewardOverlay : public ::testing::Test {
  protected:
    // Puts an overlay for `score` on stage over a plain opener layer, as the quiz does.
    WinLayer* open(int score) {
        auto scene = stage::Scene::create();
        auto opener = stage::Layer::create();
        scene->addChild(opener);
        auto overlay = WinLayer::createTheWinLayer(opener.get(),
                                                   [this](int type) { reported.push_back(type); });
        overlay->createTheLayer(score);
        opener->addChild(overlay, 300);
        s.clearAudio();
        s.run(scene);
        return overlay.get();
    }
    Scenario s;
    std::vector<int> reported;
};

struct Case {
    int score;
    const char* face;     // "" = no face
    const char* caption;  // "" = no caption
    int tens, units;      // -1 = no digits
    int steps;
    const char* endSound;  // "" = no counter
};

TEST_F(RewardOverlay, ContentsCounterAndEndSoundByScore) {
    const Case cases[] = {
        {0, "winGame/lian1.png", "winGame/nuli.png", -1, -1, 0, ""},
        {2, "", "winGame/huode.png", 0, 2, 10, kWinVoid},
        {7, "winGame/lian2.png", "winGame/huode.png", 0, 7, 35, kWinVoid},
        {10, "winGame/lian2.png", "winGame/huode.png", 1, 0, 5, kNumVoid},
        {15, "winGame/lian2.png", "winGame/huode.png", 1, 5, 30, kNumVoid},
        {123, "winGame/lian2.png", "winGame/huode.png", 2, 3, 25, kNumVoid},
        // The tens digit of 101-109 is already at its target: the units digit still rolls.
        {105, "winGame/lian2.png", "winGame/huode.png", 0, 5, 25, kNumVoid},
        {109, "winGame/lian2.png", "winGame/huode.png", 0, 9, 45, kNumVoid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        WinLayer* overlay = open(c.score);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(imageOf(overlay, 1001), "winGame/guang.png");
        EXPECT_EQ(imageOf(overlay, 1002), "winGame/finish.png");
        EXPECT_EQ(imageOf(overlay, 1003), c.face);
        EXPECT_EQ(imageOf(overlay, 1004), c.caption);
        ASSERT_NE(overlay->getChildByTag(1007), nullptr);
        EXPECT_EQ(overlay->getChildByTag(1007)->getZOrder(), 600);
        if (c.tens < 0) {
            EXPECT_EQ(overlay->getChildByTag(1005), nullptr);
            EXPECT_EQ(overlay->getChildByTag(1006), nullptr);
        } else {
            EXPECT_EQ(Scenario::worldPosition(overlay->getChildByTag(1005)), stage::Vec2(660, 211));
            EXPECT_EQ(Scenario::worldPosition(overlay->getChildByTag(1006)), stage::Vec2(620, 211));
            // Both start on 0: the window at 450, 50 high.
            EXPECT_EQ(windowY(overlay, 1005), 450);
            EXPECT_EQ(windowY(overlay, 1006), 450);
        }
        // Each step moves one digit window by 10 points; the end sound comes with the last.
        int steps = 0, stepOfSound = -1;
        float units = windowY(overlay, 1005), tens = windowY(overlay, 1006);
        for (int frame = 0; frame < 120; ++frame) {
            const size_t before = s.effectsPlayed().size();
            s.frames(1);
            const float u = windowY(overlay, 1005), t = windowY(overlay, 1006);
            if (u != units || t != tens) {
                ++steps;
                EXPECT_EQ((units - u) + (tens - t), 10);
            }
            units = u;
            tens = t;
            if (s.effectsPlayed().size() > before && stepOfSound < 0) stepOfSound = steps;
        }
        EXPECT_EQ(steps, c.steps);
        std::vector<std::string> expected{kWinVoid};
        if (*c.endSound) expected.push_back(c.endSound);
        EXPECT_EQ(s.effectsPlayed(), expected);
        if (*c.endSound) {
            EXPECT_EQ(stepOfSound, c.steps);
        }
        if (c.tens >= 0) {
            EXPECT_EQ(digitOf(overlay, 1006), c.tens);
            EXPECT_EQ(digitOf(overlay, 1005), c.units);
            // The digit that rolled last shows a window 49 high.
            const int rolled = c.tens > 0 ? 1006 : 1005;
            EXPECT_EQ(overlay->getChildByTag<stage::Sprite>(rolled)->getTextureRect().size,
                      stage::Size(33, 49));
        }
    }
}

TEST_F(RewardOverlay, NegativeScoreShowsOnlyBackdropAndGlow) {
    WinLayer* overlay = open(-1);
    EXPECT_EQ(overlay->getChildrenCount(), 2u);
    EXPECT_EQ(imageOf(overlay, 1001), "winGame/guang.png");
    s.advance(1.0);
    EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{kWinVoid});
}

TEST_F(RewardOverlay, GlowTurnsOnceEverySixSeconds) {
    WinLayer* overlay = open(5);
    stage::Node* glow = overlay->getChildByTag(1001);
    s.advance(1.5);
    EXPECT_NEAR(std::fmod(glow->getRotation(), 360.0f), 90.0f, 3.0f);
}

TEST_F(RewardOverlay, ContinueDuringTheRollReportsOneAtOnce) {
    WinLayer* overlay = open(15);
    s.frames(3);
    EXPECT_NE(windowY(overlay, 1005), 400);  // still rolling
    s.tap(500, 120);
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(RewardOverlay, ContinueWithoutAnOpenerDoesNothing) {
    auto scene = stage::Scene::create();
    auto overlay = WinLayer::createTheWinLayer(nullptr, [this](int t) { reported.push_back(t); });
    overlay->createTheLayer(3);
    scene->addChild(overlay);
    s.run(scene);
    s.tap(500, 120);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
