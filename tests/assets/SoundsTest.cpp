// Every sound in the pack decodes; word clips are real speech, heard clearly over the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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
        // A file can decode and still hold next to nothing, so the length is checked as well.
        EXPECT_GT(st.seconds, 0.02) << f;
    }
    EXPECT_GT(sounds, 0);
}

TEST(Sounds, WordClipsAreAtLeastAThirdOfASecondOfSpeech) {
    int clips = 0;
    for (const auto& f : allFiles()) {
        // rfind with position 0 looks only at the start of the text, so this keeps files whose
        // path begins with one of the two folders.
        if (!isSound(f) || (f.rfind("Word/", 0) != 0 && f.rfind("publicAudio/english/", 0) != 0))
            continue;
        ++clips;
        const auto st = measureSound(root() + "/" + f);
        EXPECT_GE(st.seconds, 0.3) << f;
        EXPECT_GE(st.rms, 0.03) << f << " is (nearly) silent";
    }
    // Guards against passing on a few clips, or none, if the folders were renamed or left
    // unfilled.
    EXPECT_GE(clips, 40);
}

TEST(Sounds, SharedEffectsHaveTheirShape) {
    const auto click = measureSound(root() + "/publicAudio/pubclick.mp3");
    const auto pop = measureSound(root() + "/publicAudio/pubpickmarvvo.mp3");
    const auto rain = measureSound(root() + "/publicAudio/pubrain.mp3");
    EXPECT_LT(click.seconds, 0.3);  // a click is short
    EXPECT_LT(pop.seconds, 0.5);
    EXPECT_GE(rain.seconds, 2.0);  // rain lasts a few seconds
    // Also catches a sound that failed to decode: its length of 0 would satisfy the "shorter than"
    // checks above, but its level would not pass here.
    for (const auto& s : {click, pop, rain}) EXPECT_GT(s.rms, 0.02);
}

namespace {

// The pack's sounds by the kind of their manifest entry: "speak", "sound" or "music".
std::vector<std::pair<std::string, std::string>> soundsByKind() {
    // Kinds come from the manifests, since a finished file no longer tells whether it was made as
    // speech, effect or music.
    std::vector<std::pair<std::string, std::string>> out;
    const auto dir = std::filesystem::path(SEASIDE_SOURCE_DIR) / "tools/assetgen/manifests";
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, path;
            // Reading by words skips indentation, and comments or drawing lines fall out because
            // their first word is none of the three kinds.
            words >> kind >> path;
            if (kind == "speak" || kind == "sound" || kind == "music") out.emplace_back(kind, path);
        }
    }
    return out;
}

double decibels(double rms) {
    // The floor keeps a silent file's logarithm finite, at -180 dB. A level of 0.1 is -20 dB, and
    // halving it takes off about 6 dB.
    return 20 * std::log10(std::max(rms, 1e-9));
}

}  // namespace

// Every spoken clip at one loudness; every music track at least 12 dB under the quietest of them,
// so that words are heard over any music; effects in between.
TEST(Sounds, WordsStandWellAboveTheMusicAndEffectsSitBetween) {
    // The level comes first in each pair, so sorting orders a list from quietest to loudest and
    // the path stays along for messages.
    std::map<std::string, std::vector<std::pair<double, std::string>>> levels;
    for (const auto& [kind, path] : soundsByKind()) {
        const auto st = measureSound(root() + "/" + path);
        ASSERT_TRUE(st.decoded) << path;
        levels[kind].emplace_back(decibels(st.rms), path);
    }
    // front() and back() below are undefined on an empty list, and levels[...] quietly creates one
    // for a kind that was never found, so the test has to stop here.
    ASSERT_FALSE(levels["speak"].empty());
    ASSERT_FALSE(levels["music"].empty());
    for (auto& [kind, list] : levels) std::sort(list.begin(), list.end());
    const auto& quietestWord = levels["speak"].front();
    const auto& loudestWord = levels["speak"].back();
    const auto& loudestMusic = levels["music"].back();
    // 2 dB is a ratio of about 1.26 between the loudest and the quietest clip.
    EXPECT_LE(loudestWord.first - quietestWord.first, 2.0)
        << "spoken clips differ in loudness: " << quietestWord.second << " " << quietestWord.first
        << " dB, " << loudestWord.second << " " << loudestWord.first << " dB";
    // 12 dB is a ratio of about 4: with the quietest word at 0.1, the loudest music may reach
    // about 0.025.
    EXPECT_GE(quietestWord.first - loudestMusic.first, 12.0)
        << quietestWord.second << " (" << quietestWord.first << " dB) is not 12 dB over "
        << loudestMusic.second << " (" << loudestMusic.first << " dB)";
    for (const auto& [db, path] : levels["sound"]) {
        EXPECT_LE(db, quietestWord.first) << path << " is louder than the words";
        EXPECT_GE(db, loudestMusic.first) << path << " is quieter than the music";
    }
}
