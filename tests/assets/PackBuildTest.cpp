// The build's asset pack step (tools/assetgen/AssetPack.cmake) in a small project of its own, on
// the built generator: the generator runs when a source changed or a file of the pack is
// missing, and the build starts nothing when the pack is whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Process.h"

namespace fs = std::filesystem;

namespace {

// Builds a tiny CMake project around the asset pack step, configures it once with Ninja and then
// builds it again and again, changing one thing between builds. SetUp() lays out the sources,
// configure() must come before build(), and `out_` keeps the output of the last command, where the
// text "assetgen:" shows that the generator ran.
class PackBuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A space in the path: the depfile must keep it one path.
        dir_ = fs::path(SEASIDE_BINARY_DIR) / "pack build test";
        // Removes the build folder too, so the first build starts with no pack and no stamps.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "manifests");
        fs::create_directories(dir_ / "files/t");
        write("files/t/layout.plist", "<plist version=\"1.0\"><dict/></plist>\n");
        write("manifests/t.txt", kManifest);
        // In the raw string the ${...} parts reach CMake untouched. SOURCE and GENERATOR get their
        // values from the -D arguments in configure().
        write("CMakeLists.txt", R"(cmake_minimum_required(VERSION 3.20)
project(pack NONE)
include(${SOURCE}/tools/assetgen/AssetPack.cmake)
file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/manifests/*.txt
     ${CMAKE_SOURCE_DIR}/files/*)
seaside_asset_pack(pack GENERATOR ${GENERATOR} INPUTS ${inputs}
  ARGS --manifests ${CMAKE_SOURCE_DIR}/manifests --files ${CMAKE_SOURCE_DIR}/files
       --out ${CMAKE_BINARY_DIR}/pack --stamps ${CMAKE_BINARY_DIR}/stamps)
)");
    }
    void write(const std::string& rel, const std::string& text) {
        std::ofstream(dir_ / rel, std::ios::trunc) << text;
    }
    int run(const std::vector<std::string>& argv) {
        out_.clear();
        return assetgen::runProcess(argv, &out_);
    }
    int configure() {
        // The SEASIDE_ macros after the -D texts must be string literals, since they are joined to
        // them at compile time.
        return run({SEASIDE_CMAKE, "-S", dir_.string(), "-B", (dir_ / "build").string(), "-G",
                    "Ninja", "-DCMAKE_MAKE_PROGRAM=" SEASIDE_NINJA, "-DSOURCE=" SEASIDE_SOURCE_DIR,
                    "-DGENERATOR=" SEASIDE_ASSETGEN});
    }
    int build() { return run({SEASIDE_NINJA, "-C", (dir_ / "build").string()}); }

    static constexpr const char* kManifest = "image t/a.png 8x8\n  bg red\ncopy t/layout.plist\n";
    fs::path dir_;
    std::string out_;
};

TEST_F(PackBuildTest, TheGeneratorRunsOnlyWhenASourceChangedOrAFileOfThePackIsMissing) {
    ASSERT_EQ(configure(), 0) << out_;
    const fs::path picture = dir_ / "build/pack/t/a.png";
    struct Step {
        const char* what;
        std::function<void()> change;
        bool runs;
    };
    // The order matters: each step starts from the state the one before it left. The step after
    // the `wobble` line changes nothing, yet expects a run because the problem is still in the
    // manifest.
    const Step steps[] = {
        {"the first build", [] {}, true},
        {"nothing changed", [] {}, false},
        {"a picture of the pack deleted", [&] { fs::remove(picture); }, true},
        {"nothing changed since it was made again", [] {}, false},
        {"a manifest edited", [&] { write("manifests/t.txt", std::string(kManifest) + "#\n"); },
         true},
        {"a copied file edited", [&] { write("files/t/layout.plist", "<plist/>\n"); }, true},
        {"a manifest line with a problem",
         [&] { write("manifests/t.txt", std::string(kManifest) + "wobble t/x.png\n"); }, true},
        {"the problem still there: tried again", [] {}, true},
        {"the problem mended", [&] { write("manifests/t.txt", kManifest); }, true},
        {"nothing changed at last", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // A manifest problem must not fail the build, so 0 is expected at every step.
        ASSERT_EQ(build(), 0) << out_;
        // Compares both ways, so a needless run fails the test just as a missed one does.
        EXPECT_EQ(out_.find("assetgen:") != std::string::npos, step.runs) << out_;
        // Holds after the `wobble` step too: one bad line must not cost the pack its good picture.
        EXPECT_TRUE(fs::exists(picture));
    }
}

}  // namespace
