// The grown-ups' gate of the desktop host: the parents' button and the promotion board open their
// screens only after the number written in words is tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "HostedGame.h"
#include "JNItools.h"
#include "ZQMainLayer.h"
#include "ZQMoreIconLayer.h"
#include "harness/Scenario.h"
#include "host/DesktopHostApp.h"
#include "host/NumberWords.h"
#include "stage/host/Host.h"
#include "stage/stage.h"

namespace {

using desktop::HostOverlay;
using desktop::ParentalGate;
using harness::Scenario;

struct Opener {
    const char* name;
    std::function<void(Scenario&)> tap;
};

const Opener kOpeners[] = {
    {"parents' button", [](Scenario& s) { s.tap(1200, 700); }},
    {"promotion board",
     [](Scenario& s) {
         auto* board = s.first<ZQMoreIconLayer>();
         ASSERT_NE(board, nullptr);
         s.tap(Scenario::worldPosition(board->icon()));
     }},
};

struct GateTest : HostedGame {
    // What the gate opens: the notice of more apps, or the grown-ups' corner.
    bool noticeShown() {
        return overlay()->getChildByTag(HostOverlay::kTagNotice) != nullptr ||
               overlay()->corner() != nullptr;
    }
    void tapValue(int value) {
        stage::Node* button = overlay()->gate()->buttonFor(value);
        ASSERT_NE(button, nullptr);
        s.tap(Scenario::worldPosition(button));
    }
    int wrongValue() {
        for (int v : overlay()->gate()->choices())
            if (v != overlay()->gate()->answer()) return v;
        return -1;
    }
};

TEST(NumberWords, TwoDigitNumbersAreHyphenated) {
    const std::pair<int, const char*> cases[] = {{21, "twenty-one"},
                                                 {72, "seventy-two"},
                                                 {40, "forty"},
                                                 {13, "thirteen"},
                                                 {99, "ninety-nine"}};
    for (const auto& [n, words] : cases) EXPECT_EQ(desktop::numberInWords(n), words) << n;
}

TEST(ParentalGateDraw, FourDistinctTwoDigitChoicesWithTheAnswerAndItsReverse) {
    Scenario s;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        s.seedRandom(seed);
        auto gate = ParentalGate::create();
        ASSERT_NE(gate, nullptr);
        const auto& c = gate->choices();
        const int a = gate->answer();
        EXPECT_GE(a, 21);
        EXPECT_LE(a, 99);
        EXPECT_NE(std::count(c.begin(), c.end(), a), 0);
        const int reversed = (a % 10) * 10 + a / 10;
        if (reversed != a) {
            EXPECT_NE(std::count(c.begin(), c.end(), reversed), 0) << a;
        }
        for (int i = 0; i < ParentalGate::kChoices; ++i) {
            EXPECT_GE(c[i], 10);
            EXPECT_LE(c[i], 99);
            for (int j = i + 1; j < ParentalGate::kChoices; ++j) EXPECT_NE(c[i], c[j]);
        }
    }
}

TEST_F(GateTest, RightAnswerOpensWrongAnswerAndTimeOutOpenNothing) {
    bootHome();
    for (const Opener& opener : kOpeners) {
        SCOPED_TRACE(opener.name);
        stage::Scene* home = s.runningScene();

        opener.tap(s);
        ASSERT_NE(overlay()->gate(), nullptr);
        EXPECT_FALSE(noticeShown());
        s.tap(640, 700);  // beside the buttons: no answer, and the game below gets nothing
        ASSERT_NE(overlay()->gate(), nullptr);
        tapValue(wrongValue());
        EXPECT_EQ(overlay()->gate(), nullptr);
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(s.runningScene(), home);

        opener.tap(s);
        ASSERT_NE(overlay()->gate(), nullptr);
        s.advance(ParentalGate::kTimeoutSeconds - 0.2);
        EXPECT_NE(overlay()->gate(), nullptr);
        s.advance(0.4);
        EXPECT_EQ(overlay()->gate(), nullptr);
        EXPECT_FALSE(noticeShown());
        EXPECT_EQ(s.runningScene(), home);

        opener.tap(s);
        ASSERT_NE(overlay()->gate(), nullptr);
        tapValue(overlay()->gate()->answer());
        EXPECT_EQ(overlay()->gate(), nullptr);
        EXPECT_TRUE(noticeShown());
        overlay()->closeCorner();
        s.advance(HostOverlay::kNoticeSeconds + 0.1);
        // The answer did not run out with the time-out of the gate before it.
        s.advance(ParentalGate::kTimeoutSeconds);
        EXPECT_EQ(s.runningScene(), home);
    }
}

TEST_F(GateTest, ASecondRequestWhileOpenDoesNotStackAnotherGate) {
    bootHome();
    s.tap(1200, 700);
    ASSERT_NE(overlay()->gate(), nullptr);
    const int answer = overlay()->gate()->answer();
    stage::host::callStaticVoid(kHostUserPluginClass, "sendMSG_openUsercenter", "()V");
    EXPECT_EQ(overlay()->gate()->answer(), answer);
}

}  // namespace
