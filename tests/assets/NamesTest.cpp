// Asset names: the game names assets only through the generated AssetNames.h, every name in
// that header is in the pack, and the header is written as the add-a-game page says.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Manifest.h"
#include "NamesHeader.h"
#include "PackReader.h"

using namespace packreader;
namespace fs = std::filesystem;

namespace {

const char* const kExtensions[] = {".png", ".jpg", ".plist", ".mp3", ".ogg", ".wav"};

// A quoted text that names an asset: a file or frame name with an asset extension (a bare
// extension such as ".png" that code appends is not a name).
bool looksLikeAssetName(const std::string& s) {
    if (s.find_first_of(" \t%") != std::string::npos) return false;
    for (const char* ext : kExtensions)
        if (s.size() > std::strlen(ext) && endsWith(s, ext)) return true;
    return false;
}

// Quoted strings of a line (escapes skipped, so "a\"b" is one string).
std::vector<std::string> quotedStrings(const std::string& line) {
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        std::string s;
        size_t j = i + 1;
        for (; j < line.size() && line[j] != '"'; ++j) {
            if (line[j] == '\\') ++j;
            if (j < line.size()) s += line[j];
        }
        out.push_back(s);
        i = j;
    }
    return out;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> packFrames() {
    std::set<std::string> frames;
    for (const auto& f : allFiles())
        if (endsWith(f, ".plist") && plistHasKey(f, "frames"))
            for (const auto& [name, r] : readSheet(f).frames) frames.insert(name);
    return frames;
}

std::string report(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) text += p + "\n";
    return text;
}

}  // namespace

// A name typed into the code would not be checked by the compiler: every one comes from the
// header, where a misspelt constant fails to compile.
TEST(Names, TheGameNamesAssetsOnlyThroughTheHeader) {
    std::vector<std::string> problems;
    std::error_code ec;
    const fs::path classes = fs::path(SEASIDE_SOURCE_DIR) / "Classes";
    for (auto it = fs::recursive_directory_iterator(classes, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::istringstream in(readText(it->path()));
        std::string line;
        for (int lineNo = 1; std::getline(in, line); ++lineNo) {
            if (line.find("not an asset") != std::string::npos) continue;
            for (const auto& s : quotedStrings(line))
                if (looksLikeAssetName(s))
                    problems.push_back(fs::relative(it->path(), SEASIDE_SOURCE_DIR).string() + ":" +
                                       std::to_string(lineNo) + ": \"" + s +
                                       "\": use its constant from AssetNames.h");
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(Names, EveryNameInTheHeaderIsInThePack) {
    const std::string header = readText(SEASIDE_ASSET_NAMES_HEADER);
    ASSERT_FALSE(header.empty()) << SEASIDE_ASSET_NAMES_HEADER;
    const std::set<std::string> frames = packFrames();
    std::vector<std::string> problems;
    size_t names = 0, runs = 0;
    const std::regex constant(R"re(= "([^"]+)";)re");
    for (std::sregex_iterator m(header.begin(), header.end(), constant), end; m != end; ++m) {
        const std::string name = (*m)[1];
        ++names;
        const bool isPath = name.find('/') != std::string::npos;
        // A sheet's name without ".plist" is what the batch-node loader takes.
        const bool found =
            isFile(name) || isFile(name + ".plist") || (!isPath && frames.count(name));
        if (!found) problems.push_back("\"" + name + "\" is not in the pack");
    }
    const std::regex run(R"re(= \{"([^"]+)", (\d+), (\d+)\};)re");
    for (std::sregex_iterator m(header.begin(), header.end(), run), end; m != end; ++m) {
        ++runs;
        const int first = std::stoi((*m)[2]), count = std::stoi((*m)[3]);
        for (int n = first; n < first + count; ++n) {
            const std::string frame = std::string((*m)[1]) + std::to_string(n) + ".png";
            if (!frames.count(frame))
                problems.push_back("run frame " + frame + " is not in the pack");
        }
    }
    EXPECT_GT(names, 100u);
    EXPECT_GT(runs, 10u);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(Names, HeaderSpellsNamesByFolderFrameAndRun) {
    assetgen::ManifestResult manifest;
    assetgen::parseManifest(R"(image s9/a-b.png 4x4
speak s9/audio/hi.mp3 "hi"
sheet s9/things.plist
frames 9Fly%d.png 1..2 4x4
frame 9Fly3.png 4x4
frames box000%d.png 1..2 4x4
frame box0005.png 4x4
image s9/a_b.png 4x4
)",
                            "s9.txt", manifest);
    ASSERT_TRUE(manifest.errors.empty());
    std::vector<std::string> problems;
    const std::string header = assetgen::namesHeader(manifest, problems);
    for (const char* expected : {
             "namespace s9 {",
             "inline constexpr const char* a_b_png = \"s9/a-b.png\";",
             "inline constexpr const char* hi_mp3 = \"s9/audio/hi.mp3\";",
             "inline constexpr const char* things_plist = \"s9/things.plist\";",
             "inline constexpr const char* things_png = \"s9/things.png\";",
             "inline constexpr const char* things_sheet = \"s9/things\";",
             "inline constexpr const char* _9Fly3_png = \"9Fly3.png\";",
             // A single frame continues its run; a gap ends it.
             "inline constexpr FrameRun _9Fly = {\"9Fly\", 1, 3};",
             "inline constexpr FrameRun box000 = {\"box000\", 1, 2};",
         })
        EXPECT_NE(header.find(expected), std::string::npos) << expected << "\n" << header;
    // "a-b.png" and "a_b.png" would be one constant.
    ASSERT_EQ(problems.size(), 1u) << report(problems);
    EXPECT_NE(problems[0].find("a_b_png"), std::string::npos) << problems[0];
}
