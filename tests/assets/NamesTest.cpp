// Every asset name quoted in the game's sources exists in the pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "PackReader.h"

using namespace packreader;
namespace fs = std::filesystem;

namespace {

struct Reference {
    std::string name, where;
};

// "prefix%d.png" (also %0Nd) expanded over the range of a "// frames A..B" comment.
bool expandPattern(const std::string& pattern, int first, int last, std::vector<std::string>& out) {
    static const std::regex conv("%(0?)(\\d*)d");
    std::smatch m;
    if (!std::regex_search(pattern, m, conv)) return false;
    const std::string rest = m.suffix();
    if (rest.find('%') != std::string::npos || m.prefix().str().find('%') != std::string::npos)
        return false;
    for (int n = first; n <= last; ++n) {
        std::string num = std::to_string(n);
        const size_t width = m[2].length() ? std::stoul(m[2]) : 0;
        if (num.size() < width) num.insert(0, width - num.size(), m[1].length() ? '0' : ' ');
        out.push_back(std::string(m.prefix()) + num + rest);
    }
    return true;
}

// Gathers the references of one source file; lines that cannot be checked go to `problems`.
void scanFile(const fs::path& file, std::vector<Reference>& refs,
              std::vector<std::string>& problems) {
    static const std::regex quoted("\"([^\"\\\\\\s]+\\.(png|jpg|plist|mp3|ogg|wav))\"");
    static const std::regex range("frames\\s+(\\d+)\\s*\\.\\.\\s*(\\d+)");
    static const std::regex named("asset:\\s*(\\S+\\.(png|jpg|plist|mp3|ogg|wav))");
    std::ifstream in(file);
    std::string line;
    int lineNo = 0;
    const std::string rel = fs::relative(file, SEASIDE_SOURCE_DIR).string();
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = rel + ":" + std::to_string(lineNo);
        if (line.find("not an asset") != std::string::npos) continue;
        std::smatch r;
        const bool hasRange = std::regex_search(line, r, range);
        for (std::sregex_iterator it(line.begin(), line.end(), named), end; it != end; ++it)
            refs.push_back({(*it)[1], where});
        for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) {
            const std::string name = (*it)[1];
            if (name.find('%') == std::string::npos) {
                refs.push_back({name, where});
                continue;
            }
            // Names with %s are built from other names and cannot be checked here.
            static const std::regex number("%0?\\d*d");
            if (std::regex_replace(name, number, "").find('%') != std::string::npos) continue;
            std::vector<std::string> names;
            if (!hasRange || !expandPattern(name, std::stoi(r[1]), std::stoi(r[2]), names)) {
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
