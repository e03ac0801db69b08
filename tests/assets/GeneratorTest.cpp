// The generator on a small manifest of its own: incremental, deterministic, errors reported.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PackReader.h"
#include "Process.h"

namespace fs = std::filesystem;

namespace {

// Each test writes a manifest, runs the generator as a child process and then inspects the pack it
// left on disk and the text it printed. `dir_` holds the manifests, source files, pack and stamps,
// while `out_` holds the output of the last run only. Call write() and run() before file() or
// framePixels(): those two read the finished pack and return an empty string when something is
// missing.
class GeneratorTest : public ::testing::Test {
  protected:
    // The folder carries the test's name and is wiped first, so stamps from an earlier run cannot
    // make entries count as up to date. layout.plist is there for the manifest's `copy` line.
    void SetUp() override {
        dir_ = fs::path(SEASIDE_BINARY_DIR) / "assetgen-test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "manifests");
        fs::create_directories(dir_ / "files/t");
        std::ofstream(dir_ / "files/t/layout.plist") << "<plist version=\"1.0\"><dict/></plist>\n";
    }
    // Replaces the whole manifest. The temporary stream closes at the end of the statement, so the
    // text is on disk before run() starts the generator.
    void write(const std::string& text) { std::ofstream(dir_ / "manifests/t.txt") << text; }
    // Runs the generator; returns its exit status and leaves its output in `out_`.
    int run(bool force = false, bool strict = false) {
        // The pack and stamps folders stay in place between calls within one test, which is what
        // lets a second run find its entries up to date.
        std::vector<std::string> argv{SEASIDE_ASSETGEN,
                                      "--manifests",
                                      (dir_ / "manifests").string(),
                                      "--files",
                                      (dir_ / "files").string(),
                                      "--out",
                                      (dir_ / "pack").string(),
                                      "--stamps",
                                      (dir_ / "stamps").string(),
                                      "--threads",
                                      "2"};
        if (force) argv.push_back("--force");
        if (strict) argv.push_back("--strict");
        out_.clear();
        return assetgen::runProcess(argv, &out_);
    }
    // Reads in binary so that files can be compared byte for byte.
    std::string file(const std::string& rel) {
        std::ifstream in(dir_ / "pack" / rel, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The RGBA bytes of one frame of the sheet `sheet`.png / .plist, row by row; `grow`
    // texels more on every side.
    std::string framePixels(const std::string& sheet, const std::string& name, int grow = 0) {
        int w = 0, h = 0, comp = 0;
        const std::string png = (dir_ / "pack" / (sheet + ".png")).string();
        // The 4 asks for RGBA whatever the file stores, so the offsets below can count four bytes
        // a texel.
        unsigned char* px = stbi_load(png.c_str(), &w, &h, &comp, 4);
        if (!px) return "";
        // The frame rect straight from the plist text of a small sheet.
        const std::string plist = file(sheet + ".plist");
        // The closing tag is part of the search, so a name matches only a whole key.
        size_t pos = plist.find("<key>" + name + "</key>");
        if (pos == std::string::npos) {
            stbi_image_free(px);
            return "";
        }
        // The first four integers after the key are taken as x, y, width and height. The 9 skips
        // the length of "<integer>", and stoi stops at the next tag.
        int r[4] = {};
        for (int& v : r) {
            pos = plist.find("<integer>", pos) + 9;
            v = std::stoi(plist.substr(pos));
        }
        std::string s;
        // A frame is narrower than its sheet, so it is copied row by row. A 10x10 frame with
        // `grow` 1 gives 12 rows of 48 bytes, 576 in all. The caller must keep the grown rect
        // inside the sheet.
        for (int y = r[1] - grow; y < r[1] + r[3] + grow; ++y)
            s.append(reinterpret_cast<char*>(px + (y * w + r[0] - grow) * 4),
                     static_cast<size_t>(r[2] + 2 * grow) * 4);
        stbi_image_free(px);
        return s;
    }
    fs::path dir_;
    std::string out_;
};

// {n*3} gives the t/f frames radii of 3, 6 and 9, so they differ, while both t/h frames have the
// same drawing. t/g.png is filled to its edges for the padding test.
const char* kManifest = R"(# a small pack
image t/a.png 20x10 : a red bar
  bg red
image t/b.jpg 16x16
  circle 8 8 6 blue
sheet t/s.plist
frames t/f%d.png 1..3 24x24 : a growing dot
  circle 12 12 {n*3} blue
frame t/g.png 10x10
  rect 0 0 10 10 green
frames t/h%d.png 1..2 24x24 : a still dot, the same in both frames
  circle 12 12 6 red
sound t/c.wav click
particle t/p.plist emissionRate=5 shape=star
copy t/layout.plist
)";

}  // namespace

TEST_F(GeneratorTest, SecondRunMakesNothingAndAChangeRemakesOnlyItsEntry) {
    write(kManifest);
    // Strict mode turns any problem into a failing status, so 0 here also shows that the manifest
    // has none.
    ASSERT_EQ(run(false, true), 0) << out_;
    // The six are two images, the sheet with all its frames, the sound, the particle file and the
    // copy.
    EXPECT_NE(out_.find("6 made, 0 up to date, 0 failed"), std::string::npos) << out_;
    for (const char* f : {"t/a.png", "t/b.jpg", "t/s.plist", "t/s.png", "t/c.wav", "t/p.plist",
                          "t/p.png", "t/layout.plist"})
        EXPECT_FALSE(file(f).empty()) << f;
    const std::string sheetBefore = file("t/s.png");

    ASSERT_EQ(run(), 0);
    EXPECT_NE(out_.find("0 made, 6 up to date"), std::string::npos) << out_;

    std::string changed = kManifest;
    // "bg red" is six characters long and occurs once, under t/a.png, so just one entry changes.
    changed.replace(changed.find("bg red"), 6, "bg green");
    write(changed);
    ASSERT_EQ(run(), 0);
    EXPECT_NE(out_.find("1 made, 5 up to date"), std::string::npos) << out_;
    EXPECT_EQ(file("t/s.png"), sheetBefore);

    // A removed output is made again even though its stamp is there.
    fs::remove(dir_ / "pack/t/c.wav");
    ASSERT_EQ(run(), 0);
    EXPECT_NE(out_.find("1 made"), std::string::npos) << out_;
}

TEST_F(GeneratorTest, OutputIsTheSameEveryTime) {
    write(kManifest);
    ASSERT_EQ(run(), 0);
    std::vector<std::string> before;
    for (const char* f : {"t/a.png", "t/b.jpg", "t/s.plist", "t/s.png", "t/c.wav", "t/p.plist"})
        before.push_back(file(f));
    // Forced, because a plain second run would leave the files alone and compare them with
    // themselves.
    ASSERT_EQ(run(true), 0);
    // `before` is matched by position, so both loops must list the files in the same order.
    size_t i = 0;
    for (const char* f : {"t/a.png", "t/b.jpg", "t/s.plist", "t/s.png", "t/c.wav", "t/p.plist"})
        EXPECT_EQ(file(f), before[i++]) << f;
}

// Frames differ where their lines draw differently, and nowhere else: nothing is written on a
// picture that its lines do not ask for.
TEST_F(GeneratorTest, AnimationFramesDifferOnlyWhereTheirArtDiffers) {
    write(kManifest);
    ASSERT_EQ(run(), 0);
    const auto f1 = framePixels("t/s", "t/f1.png"), f2 = framePixels("t/s", "t/f2.png"),
               f3 = framePixels("t/s", "t/f3.png");
    const auto h1 = framePixels("t/s", "t/h1.png"), h2 = framePixels("t/s", "t/h2.png");
    ASSERT_FALSE(f1.empty());
    // Two failed reads would both be empty and compare equal, so h1 must hold pixels before it is
    // compared with h2.
    ASSERT_FALSE(h1.empty());
    EXPECT_NE(f1, f2);
    EXPECT_NE(f2, f3);
    EXPECT_EQ(h1, h2) << "a frame number or other mark is drawn on the frames";
}

// A filtered draw reads a texel past a frame's edge: there the sheet repeats the edge, so a
// frame solid to its edge stays solid (and drawable unblended) and one with a see-through edge
// stays see-through.
TEST_F(GeneratorTest, SheetFramesRepeatTheirEdgeTexelsIntoThePaddingAroundThem) {
    write(kManifest);
    ASSERT_EQ(run(), 0);
    const std::string solid = framePixels("t/s", "t/g.png", 1);
    ASSERT_EQ(solid.size(), 12u * 12 * 4);
    for (size_t i = 0; i < solid.size(); i += 4) {
        // Byte 12 * 4 + 4 is row 1, column 1 of the grown square: the frame's own first texel,
        // just inside the padding.
        EXPECT_EQ(solid.substr(i, 4), solid.substr(12 * 4 + 4, 4)) << "texel " << i / 4;
    }
    const std::string dot = framePixels("t/s", "t/f1.png", 1);
    ASSERT_EQ(dot.size(), 26u * 26 * 4);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 26; ++x) {
            // Only the outermost texels are padding. The radius 3 dot sits at the centre of 24x24,
            // so the edge they repeat is clear and their alpha must be 0.
            const bool ring = x == 0 || y == 0 || x == 25 || y == 25;
            if (!ring) continue;
            EXPECT_EQ(dot[(y * 26 + x) * 4 + 3], 0) << x << "," << y;
        }
}

TEST_F(GeneratorTest, LikeRepeatsAFramesDrawingAndSilhouetteFlattensItsColour) {
    write(R"(sheet t/s.plist
frame t/ball.png 24x24 : a ball
  circle 12 12 9 red
  circle 12 12 4 yellow
frame t/shadow.png 24x24 : its silhouette
  like t/ball.png
  silhouette #204060
frame t/bad.png 4x4
  like t/nosuch.png
)");
    ASSERT_EQ(run(), 0);
    EXPECT_NE(out_.find("t.txt:9"), std::string::npos) << "an unknown frame is reported\n" << out_;
    const std::string ball = framePixels("t/s", "t/ball.png"),
                      shadow = framePixels("t/s", "t/shadow.png");
    ASSERT_EQ(ball.size(), 24u * 24 * 4);
    ASSERT_EQ(shadow.size(), ball.size());
    int solid = 0;
    for (size_t i = 0; i < ball.size(); i += 4) {
        // Plain char may be signed, so the byte is cast before it is compared with 255.
        const auto alpha = static_cast<unsigned char>(ball[i + 3]);
        EXPECT_EQ(static_cast<unsigned char>(shadow[i + 3]), alpha) << "pixel " << i / 4;
        if (alpha != 255) continue;
        ++solid;
        EXPECT_EQ(static_cast<unsigned char>(shadow[i]), 0x20);
        EXPECT_EQ(static_cast<unsigned char>(shadow[i + 1]), 0x40);
        EXPECT_EQ(static_cast<unsigned char>(shadow[i + 2]), 0x60);
    }
    // A disc of radius 9 covers about 254 pixels. The bound keeps the colour checks from passing
    // because no pixel was solid.
    EXPECT_GT(solid, 150);
}

TEST_F(GeneratorTest, BadLinesAreReportedWithTheirPlaceAndTheRestIsMade) {
    write(R"(image t/ok.png 10x10
  bg red
image t/bad.png 10x10
  nosuch 1 2
  circle 5 5 x red
sheet t/empty.plist
frame t/x.png 0x5
wobble t/y.png
image ../escape.png 4x4
sound t/s.mp3 nosuchpreset
image t/ok.png 10x10
)");
    EXPECT_EQ(run(), 0) << "problems alone do not fail a normal build";
    for (const char* where :
         {"t.txt:4", "t.txt:5", "t.txt:6", "t.txt:7", "t.txt:8", "t.txt:9", "t.txt:10", "t.txt:11"})
        EXPECT_NE(out_.find(where), std::string::npos) << where << " not reported in\n" << out_;
    EXPECT_FALSE(file("t/ok.png").empty());
    EXPECT_FALSE(file("t/bad.png").empty()) << "the good lines of a picture are still drawn";
    // Taken relative to the pack folder, ../escape.png would land directly in `dir_`.
    EXPECT_FALSE(fs::exists(dir_ / "escape.png"));
    EXPECT_EQ(run(false, true), 1) << "--strict fails on problems";
}
