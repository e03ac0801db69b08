#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The options of the seaside program.
struct CommandLine {
    enum class Mode { Play, Tour, Help };
    Mode mode = Mode::Help;
    std::string assets;    // --assets DIR (default: the build's asset pack)
    std::string writable;  // --writable DIR
    std::string promo;     // --promo URL (default: the build setting)
    bool hasSeed = false;
    uint32_t seed = 0;              // --seed N
    std::string out;                // tour: --out DIR
    std::vector<std::string> only;  // tour: --only a,b (section names)
    std::string journeys;           // tour: --journeys FILE, the browser test's walk instead
    std::string reference;          // tour: --reference DIR, the key screens compared with it
    std::string accept;             // tour: --accept DIR, the key screens' new references
    unsigned long frames = 0;       // play: --frames N, then close
    std::string screenshot;         // play: --screenshot FILE, the last frame

    // False with `error` set for an unknown mode, option or a bad value.
    static bool parse(int argc, const char* const* argv, CommandLine* out, std::string* error);
    static const char* usage();
};
