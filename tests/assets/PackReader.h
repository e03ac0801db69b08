#pragma once
#include <map>
#include <string>
#include <vector>

// Reads the generated pack for the checks: sheets, textures, sound levels.
namespace packreader {

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Sheet {
    std::string plist;  // relative to the pack root
    std::string texture;
    int declaredW = 0, declaredH = 0;  // metadata size
    std::map<std::string, FrameRect> frames;
    bool ok = false;
    std::string error;
};

std::string root();
// Every file in the pack (relative paths, sorted), skipping the generator's temporary files.
std::vector<std::string> allFiles();
bool endsWith(const std::string& s, const std::string& suffix);
bool isFile(const std::string& relative);
// A property list with a `frames` dict, or ok = false with the reason.
Sheet readSheet(const std::string& relative);
// True when the plist's root dict has the key (to tell sheets from particle and layout files).
bool plistHasKey(const std::string& relative, const std::string& key, std::string* value = nullptr);
// Width and height from a PNG header; false when the file is no PNG.
bool pngSize(const std::string& path, int& w, int& h);

struct SoundStat {
    bool decoded = false;
    double seconds = 0, rms = 0;
};
// Decodes the file with sox and measures its length and RMS level.
SoundStat measureSound(const std::string& path);

}  // namespace packreader
