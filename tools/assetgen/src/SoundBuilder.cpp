#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Loudness of each kind of sound, as RMS over the whole file in dB below full scale. Words stay
// clear over the music: every track sits well over 12 dB under every spoken clip, effects in
// between.
constexpr double kSpeechDb = -22, kEffectDb = -28, kMusicDb = -36;

double loudnessFor(EntryKind kind) {
    if (kind == EntryKind::Speak) return kSpeechDb;
    if (kind == EntryKind::Music) return kMusicDb;
    return kEffectDb;
}

// The RMS level of a sound file in dB, from sox's statistics; false when sox cannot tell.
bool measureDb(const std::string& path, double& db) {
    std::string out;
    if (runProcess({"sox", path, "-n", "stat"}, &out) != 0) return false;
    const auto at = out.find("RMS     amplitude:");
    if (at == std::string::npos) return false;
    const double rms = std::atof(out.c_str() + out.find(':', at) + 1);
    if (rms <= 0) return false;
    db = 20 * std::log10(rms);
    return true;
}

// Brings the file to `targetDb` RMS. Raising the level runs sox's limiter so that peaks do not
// clip, which costs some loudness, so that step is measured and repeated.
bool setLoudness(const std::string& wav, double targetDb, const Entry& e,
                 std::vector<std::string>& errors) {
    const std::string levelled = wav + ".level.wav";
    for (int attempt = 0; attempt < 4; ++attempt) {
        double db = 0;
        if (!measureDb(wav, db)) {
            errors.push_back(e.where + ": cannot measure the loudness of " + e.path);
            return false;
        }
        const double delta = targetDb - db;
        if (std::abs(delta) < 0.3) return true;
        char gain[32];
        std::snprintf(gain, sizeof gain, "%.2f", delta);
        std::vector<std::string> argv{"sox", "-R", wav, levelled, "gain"};
        if (delta > 0) argv.push_back("-l");
        argv.push_back(gain);
        if (!run(argv, e, errors) || std::rename(levelled.c_str(), wav.c_str()) != 0) return false;
    }
    return true;
}

// Speech: flite's clearest voice, slowed a little so that a young child can follow; espeak-ng
// where flite is missing. Manifests keep espeak's option names: voice (an espeak voice such as
// en-us+f3 for a woman's, or a flite voice name), speed (words a minute, 140 by default) and
// pitch (0..99, 50 = the voice's own). Character voices get their pitch from flite's own
// intonation target: shifting the recorded voice with sox moves the formants too, and a
// listener (and a recogniser) then mishears the words.
struct Voice {
    std::string flite;   // rms (a man's), slt (a woman's), ...
    std::string espeak;  // the fallback's voice
    double stretch = 1;  // flite's duration stretch
    double f0 = 0;       // flite's mean pitch in Hz
    std::string speed;   // espeak's words a minute
    std::string pitch;   // espeak's pitch
};

bool fliteVoiceName(const std::string& v) {
    for (const char* name : {"rms", "slt", "kal", "kal16", "awb"})
        if (v == name) return true;
    return false;
}

Voice voiceFor(const Entry& e) {
    Voice v;
    const std::string voice = option(e, "voice", "en-us");
    const bool woman = voice == "slt" || voice.find("+f") != std::string::npos;
    v.espeak = fliteVoiceName(voice) ? (woman ? "en-us+f3" : "en-us") : voice;
    v.flite = fliteVoiceName(voice) ? voice : woman ? "slt" : "rms";
    v.speed = option(e, "speed", "140");
    v.pitch = option(e, "pitch", "50");
    v.stretch = 1.2 * 140 / std::max(60.0, std::atof(v.speed.c_str()));
    // One octave up or down across espeak's pitch scale.
    const double own = woman ? 180 : 110;
    v.f0 = own * std::pow(2.0, (std::atof(v.pitch.c_str()) - 50) / 50);
    return v;
}

bool haveFlite() {
    static const bool found = runProcess({"flite", "-lv"}) == 0;
    return found;
}

bool speak(const Voice& v, const std::string& words, const std::string& raw, const Entry& e,
           std::vector<std::string>& errors) {
    if (haveFlite()) {
        char stretch[32];
        std::snprintf(stretch, sizeof stretch, "%.3f", v.stretch);
        return run({"flite", "-voice", v.flite, "--setf",
                    std::string("duration_stretch=") + stretch, "-t", words, "-o", raw},
                   e, errors);
    }
    return run({"espeak-ng", "-v", v.espeak, "-s", v.speed, "-p", v.pitch, "-w", raw, "--", words},
               e, errors);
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
        const Voice voice = voiceFor(e);
        ok = speak(voice, words[0], raw, e, errors);
        // A short lead-in and a resample the mixer likes.
        soxArgs.insert(soxArgs.end(),
                       {raw, "-r", "44100", "-c", "1", "-b", "16", wav, "pad", "0.05", "0.05"});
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
    ok = ok && setLoudness(wav, loudnessFor(e.kind), e, errors);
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
