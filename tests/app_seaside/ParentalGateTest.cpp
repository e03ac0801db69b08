// The grown-ups' gate of the desktop host: the parents' button and the promotion board open their
// screens only after the number written in words is typed on the gate's keypad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HostedGame.h"
#include "JNItools.h"
#include "ZQMainLayer.h"
#include "ZQMoreIconLayer.h"
#include "harness/Scenario.h"
#include "host/DesktopHostApp.h"
#include "host/GateCode.h"
#include "host/NumberWords.h"
#include "stage/host/Host.h"
#include "stage/stage.h"

namespace {

using desktop::GateCode;
using desktop::HostOverlay;
using desktop::ParentalGate;
using harness::Scenario;

// One way to bring up the gate, with the pointer that then types on it, so that the same steps can
// be run for each way.
struct Opener {
    const char* name;
    std::function<void(Scenario&)> tap;
    harness::Pointer keysBy;  // who types on the gate
};

// One entry types with a finger and the other with the mouse, so the keypad is tried with both
// kinds of pointer.
const Opener kOpeners[] = {
    {"parents' button", [](Scenario& s) { s.tap(1200, 700); }, harness::Finger{}},
    {"promotion board",
     [](Scenario& s) {
         // The board is looked up when the tap is made, because it exists only once the home
         // screen is up. The ASSERT leaves just this lambda.
         auto* board = s.first<ZQMoreIconLayer>();
         ASSERT_NE(board, nullptr);
         s.tap(Scenario::worldPosition(board->icon()));
     },
     harness::kMouse},
};

// Types on the gate by tapping its keys on the screen, so the path from touch to key is tested
// along with the answer. The game must be showing a gate before the key and answer helpers are
// used.
struct GateTest : HostedGame {
    ParentalGate* gate() { return overlay()->gate(); }
    // What the gate opens: the notice of more apps, or the grown-ups' corner.
    bool opened() {
        return overlay()->getChildByTag(HostOverlay::kTagNotice) != nullptr ||
               overlay()->corner() != nullptr;
    }
    void tapKey(int key, harness::Pointer by = harness::Finger{}) {
        // Asked anew for each key, because a tap before this one may have closed the gate.
        ASSERT_NE(gate(), nullptr);
        stage::Node* node = gate()->keyNode(key);
        ASSERT_NE(node, nullptr);
        s.tap(Scenario::worldPosition(node), by);
    }
    // Types `digits` on the keypad and confirms them.
    void typeAndConfirm(const std::string& digits) {
        // The digit keys are numbered by their digit, so '7' becomes key 7.
        for (char d : digits) tapKey(d - '0');
        tapKey(ParentalGate::kKeyEnter);
    }
    std::string rightAnswer() { return std::to_string(gate()->answer()); }
    // Has three digits like a real answer, and steps aside to 998 when 999 happens to be the right
    // one.
    std::string wrongAnswer() { return std::to_string(gate()->answer() == 999 ? 998 : 999); }
};

TEST(NumberWords, NumbersUpToNineHundredNinetyNineAsTheyAreSpoken) {
    // "and" comes in only when something follows the hundreds: 100 has none, 101 has it. Numbers
    // outside the range, 1000 and -4, come back as plain digits.
    const std::pair<int, const char*> cases[] = {{7, "seven"},
                                                 {13, "thirteen"},
                                                 {40, "forty"},
                                                 {72, "seventy-two"},
                                                 {100, "one hundred"},
                                                 {101, "one hundred and one"},
                                                 {312, "three hundred and twelve"},
                                                 {990, "nine hundred and ninety"},
                                                 {999, "nine hundred and ninety-nine"},
                                                 {1000, "1000"},
                                                 {-4, "-4"}};
    for (const auto& [n, words] : cases) EXPECT_EQ(desktop::numberInWords(n), words) << n;
}

TEST(GateCode, TheWholeNumberTypedIsTheOnlyRightAnswer) {
    Scenario s;
    GateCode code;
    s.scriptRandom({212});  // 100 + 212 % 900
    code.drawNumber();
    ASSERT_EQ(code.answer(), 312);
    struct Case {
        const char* keys;  // digits, '<' erases
        const char* entered;
        GateCode::Check check;
    };
    // The entry holds three digits and ignores more: "3124" stays 312 and is right, while "0312"
    // stays 031 and is wrong, as a leading zero takes a place. A beginning such as "31" is wrong,
    // and erasing an empty entry does nothing.
    const Case cases[] = {
        {"", "", GateCode::Check::Empty},        {"31", "31", GateCode::Check::Wrong},
        {"312", "312", GateCode::Check::Right},  {"3124", "312", GateCode::Check::Right},
        {"0312", "031", GateCode::Check::Wrong}, {"39<12", "312", GateCode::Check::Right},
        {"<<3<", "", GateCode::Check::Empty},    {"213", "213", GateCode::Check::Wrong},
    };
    for (const Case& c : cases) {
        // The same random value is set for each row, so every row is checked against 312.
        s.scriptRandom({212});
        code.drawNumber();  // also empties the entry
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '<')
                code.erase();
            else
                code.type(*k - '0');
        }
        EXPECT_EQ(code.entered(), c.entered) << c.keys;
        EXPECT_EQ(code.check(), c.check) << c.keys;
    }
}

TEST(GateCode, NumbersHaveThreeDigitsAndReachBothEnds) {
    Scenario s;
    GateCode code;
    // Both start outside the range, so the first draw replaces them. The exact ends checked below
    // show that 100 and 999 do come up and that nothing beyond them does.
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        code.drawNumber();
        low = std::min(low, code.answer());
        high = std::max(high, code.answer());
    }
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 999);
}

// A child tapping anywhere, as fast or as slowly as they like, for as long as they like.
TEST_F(GateTest, RandomTapsAlmostNeverOpenIt) {
    // An empty scene, so that no button of the game lies below the gate.
    s.run(stage::Scene::create());
    // A fixed seed makes the same places, pointers and pauses come up in each run, so a failure
    // can be repeated.
    std::mt19937 rng(20270104);
    constexpr int kGates = 10000;
    int opened = 0, wrong = 0;
    long taps = 0;
    for (int g = 0; g < kGates; ++g) {
        bool passed = false;
        // The callback runs only when the gate is passed. It holds a reference to `passed`, so the
        // gate must be gone before this round ends, which the ASSERT below the loop checks.
        overlay()->guard([&passed] { passed = true; });
        ASSERT_NE(gate(), nullptr);
        const int count = 1 + static_cast<int>(rng() % 80);
        // Up to 80 taps, fewer if one of them closes the gate or its time runs out.
        for (int t = 0; t < count && gate(); ++t, ++taps) {
            const bool wasLocked = gate()->isLocked();
            // Places are drawn in hundredths of a unit over the whole 1280 by 768 screen, so taps
            // beside the keys are as likely as their area makes them.
            const float x = static_cast<float>(rng() % 128000) / 100;
            const float y = static_cast<float>(rng() % 76800) / 100;
            if (rng() % 2)
                s.tap(x, y);
            else
                s.tap(x, y, harness::kMouse);
            // Counts the change from free to locked, not the locked state, so one wrong number
            // counts once however many taps follow. The gate is asked for first because the tap
            // may have closed it.
            wrong += gate() && gate()->isLocked() && !wasLocked;
            // Waits 0 to 23 frames, at 60 a second less than 0.4 s, so both hurried and slower
            // tapping occur.
            s.frames(static_cast<int>(rng() % 24));
        }
        if (gate()) s.back();
        ASSERT_EQ(gate(), nullptr);
        opened += passed;
    }
    std::printf("random taps: %d of %d gates opened, %d wrong numbers, %ld taps\n", opened, kGates,
                wrong, taps);
    // At most 10 of the 10000 gates may open by chance.
    EXPECT_LE(opened, kGates / 1000);
}

TEST_F(GateTest, AGrownUpsAnswerOpensTheScreenBehindIt) {
    bootHome();
    for (const Opener& opener : kOpeners) {
        SCOPED_TRACE(opener.name);
        stage::Scene* home = s.runningScene();

        opener.tap(s);
        ASSERT_NE(gate(), nullptr);
        EXPECT_FALSE(opened());
        s.tap(640, 740, opener.keysBy);  // beside the keys: nothing
        EXPECT_EQ(gate()->entered(), "");
        const std::string answer = rightAnswer();
        // The slip must differ from the right first digit, hence 8 for an answer that starts with
        // 9. For 312 the keys are 9, erase, 3, 1, which leaves "31", then 2 and enter.
        tapKey(answer[0] == '9' ? 8 : 9, opener.keysBy);  // a slip, taken back
        tapKey(ParentalGate::kKeyErase, opener.keysBy);
        tapKey(answer[0] - '0', opener.keysBy);
        tapKey(answer[1] - '0', opener.keysBy);
        EXPECT_EQ(gate()->entered(), answer.substr(0, 2));
        tapKey(answer[2] - '0', opener.keysBy);
        tapKey(ParentalGate::kKeyEnter, opener.keysBy);
        EXPECT_EQ(gate(), nullptr);
        EXPECT_TRUE(opened());
        EXPECT_EQ(s.runningScene(), home);
        // Clears away whichever screen was opened: the corner is closed and the notice runs out.
        // Otherwise opened() would already be true for the next opener.
        overlay()->closeCorner();
        s.advance(HostOverlay::kNoticeSeconds + 0.1);
    }
}

TEST_F(GateTest, AWrongNumberLocksTheKeysWithACountdownAndBringsANewOne) {
    bootHome();
    s.tap(1200, 700);
    const std::string first = rightAnswer();
    tapKey(ParentalGate::kKeyEnter);  // nothing typed: no answer, no lock
    EXPECT_FALSE(gate()->isLocked());

    typeAndConfirm(wrongAnswer());
    // The lock's times below are counted from this frame. It is read just after the last tap, so
    // the checks leave a few frames of room on either side.
    const unsigned lockedAt = s.frameCount();
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(gate()->isLocked());
    EXPECT_EQ(gate()->lockSecondsLeft(), ParentalGate::kLockSeconds);
    EXPECT_TRUE(Scenario::isShown(gate()->getChildByTag(ParentalGate::kTagCountdown)));
    // A wrong answer also draws a new number, so what was learned from the old one is of no use.
    EXPECT_NE(rightAnswer(), first);  // to be read while the seconds run down
    typeAndConfirm(rightAnswer());    // locked: even the right number does nothing
    EXPECT_TRUE(gate()->isLocked());
    EXPECT_EQ(gate()->entered(), "");
    EXPECT_FALSE(opened());

    const unsigned lockFrames = ParentalGate::kLockSeconds * 60;
    // Subtracting the current count takes off the frames that passed during the typing above. At
    // 62 frames one full second is over and the countdown has gone down by one.
    s.frames(static_cast<int>(lockedAt + 62 - s.frameCount()));
    EXPECT_EQ(gate()->lockSecondsLeft(), ParentalGate::kLockSeconds - 1);
    // Three frames before the end the keys are still locked; six frames later, three past the end,
    // they are free.
    s.frames(static_cast<int>(lockedAt + lockFrames - 3 - s.frameCount()));
    EXPECT_TRUE(gate()->isLocked());
    s.frames(6);
    EXPECT_FALSE(gate()->isLocked());
    EXPECT_FALSE(Scenario::isShown(gate()->getChildByTag(ParentalGate::kTagCountdown)));
    // The answer is read from the gate again, so this types the new number.
    typeAndConfirm(rightAnswer());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(opened());
}

TEST_F(GateTest, CloseKeyBackKeyAndTimeOutCloseItWithNothingOpened) {
    bootHome();
    // Each entry is one way out of the gate, run from the home screen with a fresh gate.
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"close key", [this] { tapKey(ParentalGate::kKeyClose); }},
        {"close key while locked",
         [this] {
             // The lock holds back digits and enter but not the close key, so nobody has to wait
             // for the countdown in order to leave.
             typeAndConfirm(wrongAnswer());
             tapKey(ParentalGate::kKeyClose);
         }},
        {"back key", [this] { s.back(); }},
        {"time-out", [this] { s.advance(HostOverlay::kGateSeconds + 0.1); }},
    };
    stage::Scene* home = s.runningScene();
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        s.tap(1200, 700);
        ASSERT_NE(gate(), nullptr);
        close();
        EXPECT_EQ(gate(), nullptr);
        // Half a second lets a screen that opens late be noticed.
        s.advance(0.5);
        EXPECT_FALSE(opened());
        EXPECT_FALSE(overlay()->isAsking());  // the back key did not reach the home screen
        EXPECT_EQ(s.runningScene(), home);
    }
    s.back();  // with the gate gone the back key is the home screen's again
    EXPECT_TRUE(overlay()->isAsking());
}

TEST_F(GateTest, ASecondRequestWhileOpenDoesNotStackAnotherGate) {
    bootHome();
    s.tap(1200, 700);
    ASSERT_NE(gate(), nullptr);
    // Kept to recognise the gate: a new one would draw its own number.
    const int answer = gate()->answer();
    stage::host::callStaticVoid(kHostUserPluginClass, "sendMSG_openUsercenter", "()V");
    EXPECT_EQ(gate()->answer(), answer);
    // One answer has to be enough; a second gate stacked on the first would still be there
    // afterwards.
    overlay()->answerGate(answer);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(opened());
}

// Every key is at least 9 mm on the screen, apart from the others and on the screen, at the
// densities and window sizes of a desktop, a phone and a tablet.
TEST(ParentalGateKeys, BigEnoughForAFingerOnEveryScreen) {
    struct Screen {
        float dpi, width, height;
    };
    const Screen screens[] = {
        {96, 1280, 768}, {160, 1280, 768}, {440, 2400, 1080}, {320, 2560, 1600}, {264, 2048, 1536}};
    Scenario s;
    stage::Director* director = stage::Director::getInstance();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.dpi);
        // Density and window size are set before the gate is created, since its keys are measured
        // straight after that.
        stage::ScreenDensity::setDpi(screen.dpi);
        director->setFrameSize(screen.width, screen.height);
        auto gate = ParentalGate::create();
        ASSERT_NE(gate, nullptr);
        // Millimetres to pixels: for 9 mm, 9 / 25.4 * 160 is about 57 pixels, and at 440 dpi about
        // 156.
        const float minPixels = ParentalGate::kKeyMillimetres / 25.4f * screen.dpi;
        std::vector<stage::Rect> keys;
        for (int k = 0; k < ParentalGate::kKeyCount; ++k) {
            stage::Node* node = gate->keyNode(k);
            ASSERT_NE(node, nullptr) << k;
            const stage::Vec2 centre = Scenario::worldPosition(node);
            const stage::Size size = node->boundingBox().size;
            // Sizes are in units of the 1280 by 768 design and each axis has its own scale: on the
            // 2400 by 1080 screen a unit is 1.875 pixels wide but only 1.41 high, so height is the
            // harder limit there.
            EXPECT_GE(size.width * screen.width / 1280, minPixels) << k;
            EXPECT_GE(size.height * screen.height / 768, minPixels) << k;
            // boundingBox is in the parent's coordinates, so only its size is used; the box is
            // built again around the key's centre on the screen.
            const stage::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                                  size.height);
            EXPECT_GE(box.getMinX(), 0) << k;
            EXPECT_GE(box.getMinY(), 0) << k;
            EXPECT_LE(box.getMaxX(), 1280) << k;
            EXPECT_LE(box.getMaxY(), 768) << k;
            // Each key is compared with those before it, so every pair is checked once.
            for (const stage::Rect& other : keys) EXPECT_FALSE(box.intersectsRect(other)) << k;
            keys.push_back(box);
            // The place a key is drawn and the place it answers to must agree, so its centre has
            // to lead back to its own number.
            EXPECT_EQ(gate->keyAt(centre), k);
        }
    }
}

}  // namespace
