// The game on a device that lets it down: pictures and sounds missing from the pack, no audio
// device. Each time a clear log line, and the child plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/s189sandbeach/ZQSandBeach.h"
#include "SceneNumbers.h"
#include "StandardFade.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayer.h"
#include "harness/Scenario.h"
#include "stage/base/Log.h"

using harness::Scenario;
namespace fs = std::filesystem;

namespace {

constexpr double kSwitchSeconds = 2.7;  // the fade and the loading backdrop

// A copy of the pack (links to its files) without the files named.
class PackWithout {
  public:
    explicit PackWithout(const std::vector<std::string>& missing) {
        std::string pattern = (fs::temp_directory_path() / "seaside-pack-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : std::string();
        const fs::path pack = SEASIDE_ASSET_ROOT;
        for (const auto& entry : fs::recursive_directory_iterator(pack)) {
            const fs::path rel = fs::relative(entry.path(), pack);
            if (entry.is_directory()) {
                fs::create_directories(root_ / rel);
            } else if (std::find(missing.begin(), missing.end(), rel.string()) == missing.end()) {
                fs::create_symlink(entry.path(), root_ / rel);
            }
        }
    }
    ~PackWithout() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string root() const { return root_.string(); }

  private:
    fs::path root_;
};

// Home screen -> level map -> beach -> level map, by the game's own buttons and back key.
void walkToTheBeachAndBack(Scenario& s) {
    ASSERT_TRUE(s.boot());
    ASSERT_NE(s.first<ZQMainLayer>(), nullptr);
    s.deliver([] { StandardFade::replaceScene(scenes::kLevelMap); });
    s.advance(kSwitchSeconds);
    ASSERT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
    s.deliver([] { StandardFade::replaceScene(scenes::kBeach); });
    s.advance(kSwitchSeconds);
    ASSERT_NE(s.first<ZQSandBeach>(), nullptr);
    s.tap(640, 300);
    s.advance(1);
    s.back();
    s.advance(kSwitchSeconds);
    ASSERT_NE(s.first<ZQMarvoChooseLayer>(), nullptr);
}

TEST(PackFaults, MissingPicturesAndSoundsAreLoggedAndTheGameGoesOn) {
    const std::vector<std::string> missing = {
        "publicImage/loadingbg.jpg",            // the loading backdrop
        "publicImage/pubback.png",              // every game's home button
        "publicAudio/pubclick.mp3",             // the click as a game is left
        "s189sandbeach/audio/s189bgmusic.ogg",  // the beach's music
        "s189sandbeach/images/s189sea.png",     // the beach's waves
    };
    PackWithout pack(missing);
    Scenario::Options options;
    options.assets = pack.root();
    Scenario s(options);
    stage::Log::clear();
    walkToTheBeachAndBack(s);
    for (const std::string& name : missing)
        EXPECT_TRUE(stage::Log::contains(name)) << "no log line names " << name;
}

TEST(PackFaults, WithoutAnAudioDeviceEverySoundIsSkippedAndTheGameGoesOn) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-device", 1), 0);
    Scenario s;
    stage::Log::clear();
    walkToTheBeachAndBack(s);
    EXPECT_TRUE(stage::Log::contains("no audio device"));
    EXPECT_TRUE(s.playedEffect("publicAudio/pubclick.mp3"));  // asked for, though nothing sounds
}

}  // namespace
