// The generated pack as the engine will read it: sheets, pictures, particle files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PackReader.h"
#include "Process.h"

using namespace packreader;

namespace {

// Keeps the trailing slash so that a file name can be appended directly: "publicImage/a.plist"
// gives "publicImage/", and a file at the top of the pack gives "". Sheets and particle files name
// their texture relative to their own folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Cuts at '|' rather than at spaces, so a path with a space in it stays one argument. An empty
// piece between two bars is kept as an empty argument.
std::vector<std::string> splitArgs(const std::string& joined) {
    std::vector<std::string> out;
    std::istringstream in(joined);
    std::string a;
    while (std::getline(in, a, '|')) out.push_back(a);
    return out;
}

}  // namespace

TEST(AssetPack, ManifestsHaveNoErrors) {
    // Runs the generator as the build does, failing on any problem it reports.
    std::vector<std::string> argv{SEASIDE_ASSETGEN};
    for (const auto& a : splitArgs(SEASIDE_ASSETGEN_ARGS)) argv.push_back(a);
    // Without this flag the generator exits with 0 even when it has reported problems, and the
    // check below would pass.
    argv.push_back("--strict");
    std::string output;
    EXPECT_EQ(assetgen::runProcess(argv, &output), 0) << output;
}

TEST(AssetPack, EverySheetLoadsAndItsFramesLieInsideItsTexture) {
    int sheets = 0;
    for (const auto& file : allFiles()) {
        // Particle and layout files are property lists too; only a `frames` key marks a sheet.
        if (!endsWith(file, ".plist") || !plistHasKey(file, "frames")) continue;
        ++sheets;
        const Sheet s = readSheet(file);
        ASSERT_TRUE(s.ok) << file << ": " << s.error;
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(root() + "/" + folderOf(file) + s.texture, w, h))
            << file << ": texture " << s.texture << " missing or not a PNG";
        EXPECT_EQ(w, s.declaredW) << file;
        EXPECT_EQ(h, s.declaredH) << file;
        EXPECT_FALSE(s.frames.empty()) << file;
        std::vector<FrameRect> placed;
        for (const auto& [name, r] : s.frames) {
            // The right and bottom edges are exclusive, so a frame may end exactly at the
            // texture's edge: x 40 with width 24 fits a texture 64 wide.
            EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= w &&
                        r.y + r.h <= h)
                << file << ": frame " << name << " at " << r.x << "," << r.y << " " << r.w << "x"
                << r.h << " outside " << w << "x" << h;
            // Two rectangles overlap only when their ranges cross on both axes. The strict
            // comparisons let frames touch: one at x 0 with width 24 and one at x 24 are fine.
            // Comparing with the frames already placed covers each pair once.
            for (const auto& o : placed)
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h &&
                             o.y < r.y + r.h)
                    << file << ": frame " << name << " overlaps another";
            placed.push_back(r);
        }
    }
    // An empty or missing pack gives the loop nothing to check, so without this the test would
    // pass on no sheets at all.
    EXPECT_GT(sheets, 0);
}

TEST(AssetPack, SharedSheetHasTheWordPicturesAndBoxes) {
    const Sheet s = readSheet("publicImage/u16marvoWord.plist");
    ASSERT_TRUE(s.ok) << s.error;
    for (const char* name :
         {"pu16t_shirt.png", "pu16sunglasses.png", "pu16watermelon.png", "pu16rainboots.png",
          "pu16bee.png", "pu16mosquito.png", "pu16wordbox0001.png", "pu16wordbox0002.png",
          "pu16senbox0001.png", "pu16senbox0002.png", "pu16senbox0004.png"})
        EXPECT_EQ(s.frames.count(name), 1u) << name;
    // The sentence picture sits at (244, 85) inside this bubble.
    EXPECT_GE(s.frames.at("pu16senbox0002.png").w, 488);
}

TEST(AssetPack, PicturesAreRealPngAndJpeg) {
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(root() + "/publicImage/pubback.png", w, h));
    EXPECT_TRUE(w >= 80 && w <= 120 && h >= 80 && h <= 120) << w << "x" << h;
    for (const auto& file : allFiles()) {
        std::ifstream in(root() + "/" + file, std::ios::binary);
        // Zero-filled, so a file shorter than three bytes fails the JPEG check instead of
        // comparing leftover memory.
        unsigned char b[3] = {};
        in.read(reinterpret_cast<char*>(b), 3);
        if (endsWith(file, ".png")) {
            EXPECT_TRUE(pngSize(root() + "/" + file, w, h)) << file;
        }
        if (endsWith(file, ".jpg")) {
            EXPECT_TRUE(b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) << file << " is no JPEG";
        }
    }
}

TEST(AssetPack, LoadingBackdropFillsTheDesignSpace) {
    std::ifstream in(root() + "/publicImage/loadingbg.jpg", std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
    // The frame size sits in the baseline start-of-frame marker.
    int w = 0, h = 0;
    // After the two marker bytes come two of segment length and one of sample precision, so height
    // starts at offset 5 and width at 7, both high byte first: 0x05 0x00 is 5 * 256 = 1280. If no
    // such marker is found, both sizes stay 0 and the checks fail.
    for (size_t i = 0; i + 9 < data.size(); ++i)
        if (data[i] == 0xff && data[i + 1] == 0xc0) {
            h = data[i + 5] << 8 | data[i + 6];
            w = data[i + 7] << 8 | data[i + 8];
            break;
        }
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 768);
}

TEST(AssetPack, ParticleFilesNameAnExistingTexture) {
    for (const auto& file : allFiles()) {
        std::string texture;
        if (!endsWith(file, ".plist") || !plistHasKey(file, "emissionRate")) continue;
        // One call both checks the key and fetches its value. It is an assertion because an empty
        // texture name would make the size check below look at the folder itself.
        ASSERT_TRUE(plistHasKey(file, "textureFileName", &texture)) << file;
        int w = 0, h = 0;
        EXPECT_TRUE(pngSize(root() + "/" + folderOf(file) + texture, w, h))
            << file << ": " << texture;
    }
}
