// Property-list parsing and settings reads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stage/io/FileUtils.h"
#include "stage/io/Plist.h"
#include "stage/io/UserDefault.h"
#include "support/FailingMain.h"

namespace {

// A sheet-like file: 1,000 frame entries of five keys each.
std::string thousandEntryPlist() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key>"
        "<dict>";
    for (int i = 0; i < 1000; ++i) {
        // Frames fill a grid of 64-pixel cells, 32 to a row: frame 33 gets x 64, y 64, and the
        // last, 999, gets x 448, y 1984, so all of them fit the 2048 by 2048 size given in the
        // metadata.
        xml += "<key>frame" + std::to_string(i) + ".png</key><dict><key>x</key><integer>" +
               std::to_string(i % 32 * 64) + "</integer><key>y</key><integer>" +
               std::to_string(i / 32 * 64) +
               "</integer><key>w</key><integer>64</integer><key>h</key><integer>64</integer>"
               "<key>hidden</key><false/></dict>";
    }
    xml +=
        "</dict><key>metadata</key><dict><key>size</key><string>{2048,2048}</string></dict>"
        "</dict></plist>\n";
    return xml;
}

struct Folder {
    Folder() {
        // mkdtemp overwrites the six trailing X's in place, so the string must be writable and
        // holds the real directory name afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "/tmp";
        // The unnamed stream closes at the end of this statement, so the file is fully written
        // before a benchmark loads it.
        std::ofstream(path + "/big.plist") << thousandEntryPlist();
        stage::FileUtils::getInstance()->setAssetRoot(path);
        stage::FileUtils::getInstance()->setWritablePath(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The folder is built on the first call and shared until exit. Each benchmark calls this before
// its timed loop, so that writing the file and setting the two paths are not timed.
Folder& folder() {
    static Folder f;
    return f;
}

void BM_PlistParseThousandEntries(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        stage::Dictionary root = stage::Plist::loadFile("big.plist");
        benchmark::DoNotOptimize(root.dictForKey("frames").count());
    }
}
BENCHMARK(BM_PlistParseThousandEntries)->Unit(benchmark::kMicrosecond);

void BM_PlistLookupAllFrames(benchmark::State& state) {
    folder();
    const stage::Dictionary root = stage::Plist::loadFile("big.plist");
    const stage::Dictionary& frames = root.dictForKey("frames");
    // Names are collected before timing, so an iteration covers just the lookups: two per name,
    // 2,000 in all.
    const std::vector<std::string> names = frames.allKeys();
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& name : names) sum += frames.dictForKey(name).intForKey("x");
        // Using the sum (985,856 here) keeps the compiler from dropping the lookups.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlistLookupAllFrames)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
    folder();
    stage::UserDefault* settings = stage::UserDefault::getInstance();
    // Both keys are stored first so the reads find values; one iteration is two reads, a float and
    // an integer.
    settings->setFloatForKey("scrollviewOffset", -812.5f);
    settings->setIntegerForKey("gameLanguage", 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings->getFloatForKey("scrollviewOffset"));
        benchmark::DoNotOptimize(settings->getIntegerForKey("gameLanguage"));
    }
}
BENCHMARK(BM_SettingsRead);

void BM_SettingsWrite(benchmark::State& state) {
    folder();
    stage::UserDefault* settings = stage::UserDefault::getInstance();
    float offset = 0.0f;
    // The offset drops before each call, so the first writes pass -1, -2, -3 instead of repeating
    // one value.
    for (auto _ : state) settings->setFloatForKey("scrollviewOffset", offset -= 1.0f);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

SEASIDE_BENCHMARK_MAIN()
