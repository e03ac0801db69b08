/*
 * Lists the generated pack and reads its sheets, pictures and sounds into plain values for the
 * tests to judge. Most functions take paths relative to the pack root and join them to root()
 * themselves, while pngSize and measureSound want a full path from the caller. Nothing here
 * asserts: failure comes back as false, an empty list or an unset ok or decoded flag, so callers
 * must look at these before they use the values. No state is kept, and each call reads the disk
 * again.
 */
#include "PackReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Process.h"
#include "stage/io/Plist.h"

namespace fs = std::filesystem;

namespace packreader {

std::string root() {
    return SEASIDE_ASSET_ROOT;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first: with a suffix longer than the text, the unsigned subtraction
    // would wrap round and compare would throw.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> allFiles() {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a missing pack folder gives an empty list instead of an exception,
    // which is why tests also check that they found something.
    for (auto it = fs::recursive_directory_iterator(root(), ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root()).string();
        if (endsWith(rel, ".part") || endsWith(rel, ".part.wav") || endsWith(rel, ".raw.wav"))
            continue;
        out.push_back(rel);
    }
    // Directory order is unspecified; sorting keeps the order of checks and messages the same on
    // each machine.
    std::sort(out.begin(), out.end());
    return out;
}

bool isFile(const std::string& relative) {
    std::error_code ec;
    return fs::is_regular_file(root() + "/" + relative, ec);
}

bool plistHasKey(const std::string& relative, const std::string& key, std::string* value) {
    const auto dict = stage::Plist::loadFile(root() + "/" + relative);
    if (!dict.hasKey(key)) return false;
    if (value) *value = dict.stringForKey(key);
    return true;
}

// Read through the engine's own property-list reader, so the pack is checked as the game sees it.
Sheet readSheet(const std::string& relative) {
    Sheet s;
    s.plist = relative;
    const auto dict = stage::Plist::loadFile(root() + "/" + relative);
    if (!dict.hasKey("frames") || !dict.valueForKey("frames").isDict() ||
        !dict.hasKey("metadata")) {
        s.error = "no frames/metadata dict";
        return s;
    }
    const auto& meta = dict.dictForKey("metadata");
    s.texture = meta.stringForKey("textureFileName");
    // sscanf returns how many numbers it read, so "{512,256}" gives 2 and anything less is
    // refused.
    if (std::sscanf(meta.stringForKey("size").c_str(), "{%d,%d}", &s.declaredW, &s.declaredH) !=
        2) {
        s.error = "bad metadata size";
        return s;
    }
    for (const auto& [name, value] : dict.dictForKey("frames").entries()) {
        if (!value.isDict()) {
            // Frames read before the bad one stay in the map, so `frames` may be partly filled
            // while ok is false.
            s.error = "frame " + name + " is no dict";
            return s;
        }
        const auto& f = value.dictValue();
        for (const char* k : {"x", "y", "w", "h"})
            if (!f.hasKey(k)) {
                s.error = "frame " + name + " lacks " + k;
                return s;
            }
        s.frames[name] =
            FrameRect{f.intForKey("x"), f.intForKey("y"), f.intForKey("w"), f.intForKey("h")};
    }
    s.ok = true;
    return s;
}

bool pngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
    // 24 bytes reach just past the size: 8 of signature, 8 of chunk length and type, then width
    // and height at 16 and 20, high byte first. A shorter file returns false and leaves w and h
    // untouched.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, b)) return false;
    w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    return true;
}

SoundStat measureSound(const std::string& path) {
    SoundStat st;
    std::string out;
    // "-n" means no output file, so sox decodes the whole sound only to measure it. If it fails,
    // the defaults go back with decoded false.
    if (assetgen::runProcess({"sox", path, "-n", "stat"}, &out) != 0) return st;
    // Finds a label in sox's report and reads the number after its colon. A missing label gives
    // -1, which no length or level can be, so decoded turns false below. The spaces inside a label
    // must match the report exactly.
    auto number = [&](const char* label) {
        const auto at = out.find(label);
        if (at == std::string::npos) return -1.0;
        const auto colon = out.find(':', at);
        return std::atof(out.c_str() + colon + 1);
    };
    st.seconds = number("Length (seconds)");
    st.rms = number("RMS     amplitude");
    st.decoded = st.seconds >= 0 && st.rms >= 0;
    return st;
}

}  // namespace packreader
