// Every sound in the pack decodes; word clips are real speech.
#include <gtest/gtest.h>

#include "PackReader.h"

using namespace packreader;

namespace {
bool isSound(const std::string& f) {
    return endsWith(f, ".mp3") || endsWith(f, ".ogg") || endsWith(f, ".wav");
}
}  // namespace

TEST(Sounds, EverySoundDecodes) {
    int sounds = 0;
    for (const auto& f : allFiles()) {
        if (!isSound(f)) continue;
        ++sounds;
        const auto st = measureSound(root() + "/" + f);
        EXPECT_TRUE(st.decoded) << f;
        EXPECT_GT(st.seconds, 0.02) << f;
    }
    EXPECT_GT(sounds, 0);
}

TEST(Sounds, WordClipsAreAtLeastAThirdOfASecondOfSpeech) {
    int clips = 0;
    for (const auto& f : allFiles()) {
        if (!isSound(f) || (f.rfind("Word/", 0) != 0 && f.rfind("publicAudio/english/", 0) != 0))
            continue;
        ++clips;
        const auto st = measureSound(root() + "/" + f);
        EXPECT_GE(st.seconds, 0.3) << f;
        EXPECT_GE(st.rms, 0.03) << f << " is (nearly) silent";
    }
    EXPECT_GE(clips, 40);
}

TEST(Sounds, SharedEffectsHaveTheirShape) {
    const auto click = measureSound(root() + "/publicAudio/pubclick.mp3");
    const auto pop = measureSound(root() + "/publicAudio/pubpickmarvvo.mp3");
    const auto rain = measureSound(root() + "/publicAudio/pubrain.mp3");
    EXPECT_LT(click.seconds, 0.3);  // a click is short
    EXPECT_LT(pop.seconds, 0.5);
    EXPECT_GE(rain.seconds, 2.0);  // rain lasts a few seconds
    for (const auto& s : {click, pop, rain}) EXPECT_GT(s.rms, 0.02);
}
