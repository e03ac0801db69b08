#include <cstdio>
#include <sstream>
#include <string_view>

#include "Builders.h"
#include "FileOps.h"
#include "Process.h"

namespace assetgen {
namespace {

struct Preset {
    std::string_view name;
    std::string_view effects;  // sox arguments after the output file; ":" starts the next part
};

// Short effects; each part starts and ends near silence so nothing clicks.
constexpr Preset kPresets[] = {
    {"click", "synth 0.05 sine 2200 fade q 0.002 0.05 0.045 vol 0.8"},
    {"pop", "synth 0.14 sine 350:1500 fade q 0.005 0.14 0.1 vol 0.8"},
    {"rain", "synth 4 pinknoise highpass 500 lowpass 6000 vol 0.5"},
    {"ding", "synth 0.9 pluck E6 fade q 0.002 0.9 0.7"},
    {"chime",
     "synth 0.15 pluck C6 : synth 0.15 pluck E6 : synth 0.5 pluck G6 fade q 0.002 0.5 0.4"},
    {"whoosh", "synth 0.6 pinknoise band 1200 600 fade h 0.25 0.6 0.3"},
    {"splash", "synth 0.9 whitenoise lowpass 2000 fade q 0.01 0.9 0.8 vol 0.8"},
    {"buzz", "synth 1.2 sawtooth 180 tremolo 25 70 lowpass 1500 vol 0.35 fade q 0.05 1.2 0.1"},
    {"boing", "synth 0.5 sine 180:700 tremolo 12 50 fade q 0.01 0.5 0.3"},
    {"chomp",
     "synth 0.08 brownnoise fade q 0.005 0.08 0.05 : synth 0.06 sine 0 : "
     "synth 0.08 brownnoise fade q 0.005 0.08 0.05"},
    {"fanfare",
     "synth 0.15 pluck C5 : synth 0.15 pluck E5 : synth 0.15 pluck G5 : "
     "synth 0.6 pluck C6 fade q 0.01 0.6 0.5"},
    {"camera",
     "synth 0.03 whitenoise : synth 0.05 sine 0 : synth 0.05 whitenoise fade q 0.001 0.05 0.04"},
    {"wrong", "synth 0.45 square 140 lowpass 800 vol 0.4 fade q 0.01 0.45 0.1"},
    {"right", "synth 0.12 pluck G5 : synth 0.4 pluck C6 fade q 0.01 0.4 0.3"},
    {"bubbles",
     "synth 0.1 sine 300:900 : synth 0.1 sine 500:1200 : synth 0.12 sine 350:1000 fade q 0.005 "
     "0.12 0.06"},
    {"dig", "synth 0.25 brownnoise lowpass 900 fade q 0.01 0.25 0.2 vol 1.5"},
    {"beep", "synth 0.15 sine 1200 fade q 0.005 0.15 0.03 vol 0.6"},
};

std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::string_view sv(suffix);
    return s.size() >= sv.size() && s.compare(s.size() - sv.size(), sv.size(), sv) == 0;
}

std::string option(const Entry& e, const std::string& key, const std::string& fallback) {
    for (const auto& a : e.args)
        if (a.rfind(key + "=", 0) == 0) return a.substr(key.size() + 1);
    return fallback;
}

std::vector<std::string> positional(const Entry& e) {
    std::vector<std::string> out;
    for (const auto& a : e.args)
        if (a[0] == '"' || a.find('=') == std::string::npos)
            out.push_back(a[0] == '"' ? a.substr(1) : a);
    return out;
}

bool run(const std::vector<std::string>& argv, const Entry& e, std::vector<std::string>& errors) {
    std::string output;
    const int rc = runProcess(argv, &output);
    if (rc == 0) return true;
    errors.push_back(e.where + ": " + argv[0] + " failed (" + std::to_string(rc) +
                     "): " + output.substr(0, 300));
    return false;
}

// One beat per token: "C4", "C4+E4+G4" (a chord) or "-" (a rest).
bool musicEffects(const Entry& e, std::vector<std::string>& fx, std::vector<std::string>& errors) {
    const double tempo = std::stod(option(e, "tempo", "120"));
    const std::string voice = option(e, "voice", "pluck");
    if (tempo < 20 || tempo > 400) {
        errors.push_back(e.where + ": tempo must be 20..400");
        return false;
    }
    char beat[32];
    std::snprintf(beat, sizeof beat, "%.4f", 60.0 / tempo);
    const auto notes = positional(e);
    if (notes.empty()) {
        errors.push_back(e.where + ": music needs notes");
        return false;
    }
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i) fx.push_back(":");
        fx.push_back("synth");
        fx.push_back(beat);
        if (notes[i] == "-") {
            fx.insert(fx.end(), {"sine", "0"});
            continue;
        }
        std::istringstream chord(notes[i]);
        std::string note;
        int voices = 0;
        while (std::getline(chord, note, '+')) {
            fx.push_back(voice);
            fx.push_back(note);
            ++voices;
        }
        if (voices > 1) fx.push_back("remix"), fx.push_back("-");
        // Every beat fades to silence, so the end of the loop meets its silent start.
        fx.insert(fx.end(), {"fade", "q", "0.005", beat, "0.04", "vol", "0.7"});
    }
    return true;
}

}  // namespace

bool buildSound(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    const std::string out = p.outRoot + "/" + e.path;
    if (!endsWith(out, ".mp3") && !endsWith(out, ".ogg") && !endsWith(out, ".wav")) {
        errors.push_back(e.where + ": a sound ends in .mp3, .ogg or .wav: " + e.path);
        return false;
    }
    if (!makeParentDirs(out)) {
        errors.push_back(e.where + ": cannot create the folder of " + e.path);
        return false;
    }
    const std::string raw = out + ".raw.wav", wav = out + ".part.wav";
    std::vector<std::string> soxArgs{"sox", "-R"};
    bool ok = true;
    if (e.kind == EntryKind::Speak) {
        const auto words = positional(e);
        if (words.empty() || words[0].empty()) {
            errors.push_back(e.where + ": speak needs the words in quotes");
            return false;
        }
        ok = run({"espeak-ng", "-v", option(e, "voice", "en-us"), "-s", option(e, "speed", "140"),
                  "-p", option(e, "pitch", "50"), "-w", raw, "--", words[0]},
                 e, errors);
        // Even loudness for every clip, a short lead-in and a resample the mixer likes.
        soxArgs.insert(soxArgs.end(), {raw, "-r", "44100", "-c", "1", "-b", "16", wav, "gain", "-n",
                                       "-2", "pad", "0.05", "0.05"});
    } else {
        soxArgs.insert(soxArgs.end(), {"-n", "-r", "44100", "-c", "1", "-b", "16", wav});
        std::vector<std::string> fx;
        const auto pos = positional(e);
        if (e.kind == EntryKind::Music) {
            ok = musicEffects(e, fx, errors);
        } else if (!pos.empty() && pos[0] == "sox") {
            fx.assign(pos.begin() + 1, pos.end());
        } else {
            const std::string name = pos.empty() ? "" : pos[0];
            for (const auto& pr : kPresets)
                if (pr.name == name) fx = split(pr.effects);
            if (fx.empty()) {
                errors.push_back(e.where + ": unknown sound '" + name + "'");
                ok = false;
            }
        }
        soxArgs.insert(soxArgs.end(), fx.begin(), fx.end());
    }
    ok = ok && run(soxArgs, e, errors);
    if (ok) {
        if (endsWith(out, ".mp3"))
            ok = run({"lame", "--quiet", "-b", "96", wav, out + ".part"}, e, errors);
        else if (endsWith(out, ".ogg"))
            ok = run({"oggenc", "-Q", "--serial", "1", "-q", "4", "-o", out + ".part", wav}, e,
                     errors);
        else
            ok = std::rename(wav.c_str(), (out + ".part").c_str()) == 0;
        ok = ok && std::rename((out + ".part").c_str(), out.c_str()) == 0;
    }
    std::remove(raw.c_str());
    std::remove(wav.c_str());
    return ok;
}

}  // namespace assetgen
