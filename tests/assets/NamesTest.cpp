// Every asset name quoted in the game's sources exists in the pack.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "PackReader.h"

using namespace packreader;
namespace fs = std::filesystem;

namespace {

struct Reference {
    std::string name, where;
};

const char* const kExtensions[] = {".png", ".jpg", ".plist", ".mp3", ".ogg", ".wav"};

bool hasAssetExtension(const std::string& s) {
    for (const char* ext : kExtensions)
        if (s.size() > std::strlen(ext) && endsWith(s, ext)) return true;
    return false;
}

// Finds the one %d (or %0Nd) in a name; false when there is none or another conversion too.
bool findNumber(const std::string& name, size_t& at, size_t& len, bool& zero, size_t& width) {
    at = std::string::npos;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') continue;
        size_t j = i + 1;
        const bool z = j < name.size() && name[j] == '0';
        if (z) ++j;
        size_t w = 0;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j])))
            w = w * 10 + static_cast<size_t>(name[j++] - '0');
        if (j >= name.size() || name[j] != 'd' || at != std::string::npos) return false;
        at = i;
        len = j + 1 - i;
        zero = z;
        width = w;
        i = j;
    }
    return at != std::string::npos;
}

// "prefix%d.png" (also %0Nd) expanded over the range of a "// frames A..B" comment.
bool expandPattern(const std::string& pattern, int first, int last, std::vector<std::string>& out) {
    size_t at = 0, len = 0, width = 0;
    bool zero = false;
    if (!findNumber(pattern, at, len, zero, width)) return false;
    for (int n = first; n <= last; ++n) {
        std::string num = std::to_string(n);
        if (num.size() < width) num.insert(0, width - num.size(), zero ? '0' : ' ');
        out.push_back(pattern.substr(0, at) + num + pattern.substr(at + len));
    }
    return true;
}

bool findRange(const std::string& line, int& first, int& last) {
    for (size_t at = line.find("frames"); at != std::string::npos;
         at = line.find("frames", at + 1)) {
        char dots[3] = {};
        if (std::sscanf(line.c_str() + at + 6, " %d %2[.] %d", &first, dots, &last) == 3 &&
            std::string(dots) == "..")
            return true;
    }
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

// Gathers the references of one source file; lines that cannot be checked go to `problems`.
void scanFile(const fs::path& file, std::vector<Reference>& refs,
              std::vector<std::string>& problems) {
    std::ifstream in(file);
    std::string line;
    int lineNo = 0;
    const std::string rel = fs::relative(file, SEASIDE_SOURCE_DIR).string();
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = rel + ":" + std::to_string(lineNo);
        if (line.find("not an asset") != std::string::npos) continue;
        for (size_t at = line.find("asset:"); at != std::string::npos;
             at = line.find("asset:", at + 1)) {
            std::istringstream rest(line.substr(at + 6));
            std::string name;
            if (rest >> name && hasAssetExtension(name)) refs.push_back({name, where});
        }
        int first = 0, last = 0;
        const bool hasRange = findRange(line, first, last);
        for (const auto& name : quotedStrings(line)) {
            if (!hasAssetExtension(name) || name.find_first_of(" \t") != std::string::npos)
                continue;
            if (name.find('%') == std::string::npos) {
                refs.push_back({name, where});
                continue;
            }
            size_t at = 0, len = 0, width = 0;
            bool zero = false;
            // Names with %s are built from other names and cannot be checked here.
            if (!findNumber(name, at, len, zero, width)) continue;
            std::vector<std::string> names;
            if (!hasRange || !expandPattern(name, first, last, names)) {
                problems.push_back(where + ": \"" + name + "\" needs a \"// frames A..B\" comment");
                continue;
            }
            for (const auto& n : names) refs.push_back({n, where});
        }
    }
}

}  // namespace

TEST(Names, PatternsExpandOverTheirRange) {
    std::vector<std::string> out;
    ASSERT_TRUE(expandPattern("s183lion%d.png", 1, 3, out));
    EXPECT_EQ(out, (std::vector<std::string>{"s183lion1.png", "s183lion2.png", "s183lion3.png"}));
    out.clear();
    ASSERT_TRUE(expandPattern("pu16wordbox%04d.png", 1, 2, out));
    EXPECT_EQ(out, (std::vector<std::string>{"pu16wordbox0001.png", "pu16wordbox0002.png"}));
    EXPECT_FALSE(expandPattern("%s%d.png", 1, 2, out));
}

TEST(Names, EveryNameInTheSourcesIsInThePack) {
    std::vector<Reference> refs;
    std::vector<std::string> problems;
    std::error_code ec;
    const fs::path classes = fs::path(SEASIDE_SOURCE_DIR) / "Classes";
    for (auto it = fs::recursive_directory_iterator(classes, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h"))
            scanFile(it->path(), refs, problems);
    }
    std::set<std::string> frames;
    for (const auto& f : allFiles())
        if (endsWith(f, ".plist") && plistHasKey(f, "frames"))
            for (const auto& [name, r] : readSheet(f).frames) frames.insert(name);
    for (const auto& ref : refs) {
        const bool isPath = ref.name.find('/') != std::string::npos;
        const bool found =
            isFile(ref.name) || (!isPath && endsWith(ref.name, ".png") && frames.count(ref.name));
        if (!found)
            problems.push_back(ref.where + ": \"" + ref.name + "\" is not in the pack" +
                               (isPath ? " (file)" : " (file or sheet frame)"));
    }
    std::string report;
    for (const auto& p : problems) report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " missing asset names:\n" << report;
}
