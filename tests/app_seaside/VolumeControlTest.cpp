// The desktop's sound keys: mute, louder, softer; kept in the settings between runs.
#include <gtest/gtest.h>

#include "harness/Scenario.h"
#include "host/HostOverlay.h"
#include "host/VolumeControl.h"
#include "stage/audio/AudioEngine.h"
#include "stage/io/UserDefault.h"

namespace {

using desktop::HostOverlay;
using desktop::VolumeControl;

// Read from the engine rather than from VolumeControl, so the checks show that a key's change has
// reached the sound itself.
float music() {
    return stage::AudioEngine::getInstance()->getBackgroundMusicVolume();
}
float effects() {
    return stage::AudioEngine::getInstance()->getEffectsVolume();
}

TEST(VolumeControl, KeysStepMuteAndShowTheIndicatorForASecond) {
    harness::Scenario s;
    auto overlay = HostOverlay::create();
    stage::Director::getInstance()->setNotificationNode(overlay);
    VolumeControl volume(overlay.get());
    volume.apply();
    EXPECT_FLOAT_EQ(music(), 1.0f);

    struct Step {
        const char* key;
        float expected;
    };
    // Each key moves the level by a tenth from full: 1.0 to 0.9 to 0.8, then "=" counts as louder
    // and gives 0.9. "M" silences and a second "M" brings 0.9 back, not full volume. The last "+"
    // is pressed at 1.0 already and must stay there, yet still count as handled.
    const Step steps[] = {{"-", 0.9f}, {"Keypad -", 0.8f}, {"=", 0.9f}, {"M", 0.0f},
                          {"M", 0.9f}, {"+", 1.0f},        {"+", 1.0f}};
    for (const Step& step : steps) {
        EXPECT_TRUE(volume.keyPressed(step.key)) << step.key;
        EXPECT_FLOAT_EQ(music(), step.expected) << step.key;
        EXPECT_FLOAT_EQ(effects(), step.expected) << step.key;
    }
    EXPECT_NE(overlay->getChildByTag(HostOverlay::kTagIndicator), nullptr);
    // A tenth of a second past the limit, so the check does not hang on the exact moment of
    // removal.
    s.advance(HostOverlay::kIndicatorSeconds + 0.1);
    EXPECT_EQ(overlay->getChildByTag(HostOverlay::kTagIndicator), nullptr);

    EXPECT_FALSE(volume.keyPressed("Q"));
    EXPECT_EQ(overlay->getChildByTag(HostOverlay::kTagIndicator), nullptr);
    // The director is a singleton that outlives this test, so the overlay is taken off it again.
    stage::Director::getInstance()->setNotificationNode(nullptr);
}

TEST(VolumeControl, LevelAndMuteAreKeptBetweenRuns) {
    harness::Scenario s;
    {
        VolumeControl volume(nullptr);
        // Four steps down from full leave level 6, and muting must not alter it: the next run has
        // to restore both values separately.
        for (int i = 0; i < 4; ++i) volume.keyPressed("-");
        volume.keyPressed("M");
    }
    stage::UserDefault::reset();  // as a new run reads the file again
    VolumeControl next(nullptr);
    EXPECT_EQ(next.level(), 6);
    EXPECT_TRUE(next.muted());
    next.apply();
    EXPECT_FLOAT_EQ(music(), 0.0f);
    next.keyPressed("M");
    EXPECT_FLOAT_EQ(music(), 0.6f);
}

TEST(VolumeControl, ABrokenSavedLevelIsClamped) {
    harness::Scenario s;
    stage::UserDefault::getInstance()->setIntegerForKey(VolumeControl::kLevelKey, 99);
    EXPECT_EQ(VolumeControl(nullptr).level(), VolumeControl::kSteps);
    stage::UserDefault::getInstance()->setIntegerForKey(VolumeControl::kLevelKey, -5);
    EXPECT_EQ(VolumeControl(nullptr).level(), 0);
}

}  // namespace
