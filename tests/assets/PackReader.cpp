#include "PackReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Process.h"

namespace fs = std::filesystem;

namespace packreader {

std::string root() {
    return SEASIDE_ASSET_ROOT;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> allFiles() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root(), ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root()).string();
        if (endsWith(rel, ".part") || endsWith(rel, ".part.wav") || endsWith(rel, ".raw.wav"))
            continue;
        out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool isFile(const std::string& relative) {
    std::error_code ec;
    return fs::is_regular_file(root() + "/" + relative, ec);
}

namespace {

pugi::xml_node rootDict(pugi::xml_document& doc, const std::string& path) {
    if (!doc.load_file(path.c_str())) return {};
    return doc.child("plist").child("dict");
}

pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (auto k = dict.child("key"); k; k = k.next_sibling("key"))
        if (key == k.text().get()) return k.next_sibling();
    return {};
}

}  // namespace

bool plistHasKey(const std::string& relative, const std::string& key, std::string* value) {
    pugi::xml_document doc;
    auto v = valueOf(rootDict(doc, root() + "/" + relative), key);
    if (v && value) *value = v.text().get();
    return bool(v);
}

Sheet readSheet(const std::string& relative) {
    Sheet s;
    s.plist = relative;
    pugi::xml_document doc;
    auto dict = rootDict(doc, root() + "/" + relative);
    auto frames = valueOf(dict, "frames");
    auto meta = valueOf(dict, "metadata");
    if (!frames || std::string(frames.name()) != "dict" || !meta) {
        s.error = "no frames/metadata dict";
        return s;
    }
    s.texture = valueOf(meta, "textureFileName").text().get();
    if (std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &s.declaredW, &s.declaredH) !=
        2) {
        s.error = "bad metadata size";
        return s;
    }
    for (auto k = frames.child("key"); k; k = k.next_sibling("key")) {
        auto f = k.next_sibling("dict");
        FrameRect r{valueOf(f, "x").text().as_int(-1), valueOf(f, "y").text().as_int(-1),
                    valueOf(f, "w").text().as_int(-1), valueOf(f, "h").text().as_int(-1)};
        s.frames[k.text().get()] = r;
    }
    s.ok = true;
    return s;
}

bool pngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[24] = {};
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
    if (assetgen::runProcess({"sox", path, "-n", "stat"}, &out) != 0) return st;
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
