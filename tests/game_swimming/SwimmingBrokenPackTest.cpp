// The pool with a layout file that is missing or broken: it opens without its sprites, names the
// file in the log, and taps, releases and the back key do nothing harmful.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "harness/Scenario.h"
#include "stage/stage.h"

namespace {

namespace fs = std::filesystem;

// A copy of the pack made of links to it, with the pool's layout file left out or replaced.
class PackWithLayout {
  public:
    explicit PackWithLayout(const char* layout) {
        const fs::path pack = SEASIDE_ASSET_ROOT;
        root_ = fs::temp_directory_path() / ("seaside-pool-pack-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "s185swimming" / "image");
        for (const auto& entry : fs::directory_iterator(pack))
            if (entry.path().filename() != "s185swimming")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directory_symlink(pack / "s185swimming" / "video",
                                     root_ / "s185swimming" / "video");
        for (const auto& entry : fs::directory_iterator(pack / "s185swimming" / "image"))
            if (entry.path().filename() != "swimmingSprites.plist")
                fs::create_symlink(entry.path(),
                                   root_ / "s185swimming" / "image" / entry.path().filename());
        if (layout) std::ofstream(root_ / swimming::kLayout) << layout;
    }
    ~PackWithLayout() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string path() const { return root_.string(); }

  private:
    fs::path root_;
};

TEST(SwimmingBrokenLayout, ThePoolOpensEmptyNamesTheFileAndIgnoresTouches) {
    for (const char* layout : {static_cast<const char*>(nullptr),
                               "<plist version=\"1.0\"><dict><key>sprites</key><array><dict>"}) {
        SCOPED_TRACE(layout ? "broken" : "missing");
        PackWithLayout pack(layout);
        harness::Scenario::Options options;
        options.assets = pack.path();
        harness::Scenario s(options);
        s.scriptRandom({0, 0, 0});
        s.run(CZQSCSwimming::scene());
        auto* game = s.first<CZQSCSwimming>();
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(stage::Log::contains("swimmingSprites.plist"));
        EXPECT_EQ(game->pool(swimming::kDuck), nullptr);
        EXPECT_EQ(game->getBoardBatch()->getChildrenCount(), 0u);
        for (float x = 100; x < 1280; x += 200) {
            s.press(x, 300);
            s.release(x, 300);
        }
        s.advance(1);
        EXPECT_TRUE(s.effectsPlayed().empty());
        s.back();
        s.advance(2.7);
        EXPECT_EQ(s.first<CZQSCSwimming>(), nullptr);
    }
}

}  // namespace
