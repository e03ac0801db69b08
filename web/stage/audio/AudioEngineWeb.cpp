// The browser's AudioEngine: the same interface as the SDL2_mixer one, on Web Audio. Files come
// from the preloaded file system and the browser decodes them (MP3 and Ogg alike); decoded
// buffers are kept per path. Browsers let audio start only after a user gesture (for a finger
// that is the touch's end, not its start), so the context is made at once and resumed on the
// first touch end, click or key; music asked for before then starts as soon as the context runs.
// Effects asked for while it is starting (the click of that very tap) are kept for a moment;
// those asked for before any gesture are dropped (a word said seconds late would be said about
// the wrong thing).
#include <emscripten.h>

#include <algorithm>

#include "stage/audio/AudioEngine.h"
#include "stage/audio/SoundFiles.h"
#include "stage/base/Log.h"

// clang-format off
EM_JS(int, seaside_audio_init, (), {
    if (Module.seasideAudio) return Module.seasideAudio.ctx ? 1 : 0;
    var a = { ctx: null, buffers: {}, voices: {}, music: null, announced: false, unlocking: false };
    // Effects asked for this long before the context runs still play.
    var keepMs = 1000;
    var gestures = ['touchend', 'pointerup', 'mousedown', 'click', 'keydown'];
    Module.seasideAudio = a;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    a.ctx = new Ctx();
    a.effects = a.ctx.createGain();
    a.effects.connect(a.ctx.destination);
    a.musicGain = a.ctx.createGain();
    a.musicGain.connect(a.ctx.destination);
    a.running = function() { return a.ctx.state === 'running'; };
    a.load = function(path, full) {
        // Entries are keyed by the path the game uses, not the resolved one, and shared by
        // preloads, effects and music. A failed entry stays too, so a bad file is not read again
        // until its entry is deleted.
        var e = a.buffers[path];
        if (e) return e;
        e = { buffer: null, failed: false, waiting: [] };
        a.buffers[path] = e;
        var bytes;
        try { bytes = FS.readFile(full); } catch (x) {
            e.failed = true;
            out('AudioEngine: cannot read "' + path + '"');
            return e;
        }
        // decodeAudioData takes its buffer away from the caller, and the bytes may be a view into
        // a larger one, so it gets a copy of exactly this file's range.
        var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
        // Decoding ends later: load returns at once with no buffer yet, and voices that need it
        // wait in the entry's list.
        a.ctx.decodeAudioData(copy).then(function(b) {
            e.buffer = b;
            var w = e.waiting; e.waiting = [];
            w.forEach(function(f) { f(); });
        }, function() {
            e.failed = true; e.waiting = [];
            out('AudioEngine: cannot decode "' + path + '"');
        });
        return e;
    };
    a.halt = function(v) {
        // The source is forgotten before it is stopped, because stopping also fires onended, which
        // must not take this for a natural end.
        if (!v.src) return;
        var s = v.src; v.src = null;
        try { s.stop(); } catch (x) {}
    };
    // Starts a voice that should sound and can: context running, buffer decoded.
    a.kick = function(v) {
        // Can be called at any time and repeatedly: a voice that already sounds, or is paused,
        // stopped or finished, is left alone.
        if (!v || v.src || v.paused || v.stopped || v.done || !a.running()) return;
        if (v.entry.failed) return;
        if (!v.entry.buffer) {
            // One callback per voice is enough, however often it is kicked during decoding. The
            // callback goes through kick again, so a voice paused or stopped meanwhile stays
            // silent.
            if (!v.queued) {
                v.queued = true;
                v.entry.waiting.push(function() { v.queued = false; a.kick(v); });
            }
            return;
        }
        // A source node can be started only once, so each start, resume and rewind needs a new one
        // on the same buffer.
        var src = a.ctx.createBufferSource();
        src.buffer = v.entry.buffer;
        src.loop = v.loop;
        src.connect(v.music ? a.musicGain : a.effects);
        src.onended = function() {
            // A source that was halted or replaced ends here too; only the voice's current source
            // may mark it done.
            if (v.src !== src) return;
            v.src = null; v.done = true;
            if (!v.music) delete a.voices[v.handle];
        };
        var d = v.entry.buffer.duration;
        // The offset of a looping voice counts all rounds: a 10 s loop paused after 25 s goes on
        // at 5 s. Setting startedAt 5 s before now lets the next pause compute its offset in the
        // same way. A zero duration would make the remainder NaN.
        var offset = d > 0 ? v.offset % d : 0;
        v.startedAt = a.ctx.currentTime - offset;
        src.start(0, offset);
        v.src = src;
        // Logged at the first real start, not again after a resume or rewind.
        if (!v.told) {
            v.told = true;
            out('AudioEngine: ' + (v.music ? 'music' : 'play') + ' "' + v.path + '"');
        }
    };
    a.pause = function(v) {
        if (!v || v.paused) return;
        v.paused = true;
        // Source nodes have no pause, so the position is kept and the source dropped. A voice that
        // has not started yet only gets the flag, which holds it back when its buffer arrives.
        if (v.src) { v.offset = a.ctx.currentTime - v.startedAt; a.halt(v); }
    };
    a.resume = function(v) {
        if (!v || !v.paused) return;
        v.paused = false;
        a.kick(v);
    };
    a.stop = function(v) {
        if (!v) return;
        // The flag outlives the removal from voices: a decode callback may still hold this voice
        // and must not start it.
        v.stopped = true;
        a.halt(v);
        if (!v.music) delete a.voices[v.handle];
    };
    // In the capture phase, so the context is asked to start before the game hears the event.
    var unlock = function() {
        if (a.running()) return;
        // From the first gesture on, effects are kept as voices although the context is not
        // running yet; play_effect checks this flag.
        a.unlocking = true;
        a.ctx.resume().then(a.onRunning, function() {});
    };
    a.onRunning = function() {
        // Reached from the resume promise, the state change and the zero timer, whichever comes
        // first; the timer covers a context that was allowed to run without a gesture. The
        // announced flag lets the rest happen once.
        if (!a.running() || a.announced) return;
        a.announced = true;
        gestures.forEach(function(t) { window.removeEventListener(t, unlock, true); });
        out('AudioEngine: Web Audio running');
        a.kick(a.music);
        var now = performance.now();
        Object.keys(a.voices).forEach(function(h) {
            var v = a.voices[h];
            // An effect asked for 300 ms ago starts now; one from 1500 ms ago is stopped, which
            // also removes its handle.
            if (now - v.askedAt <= keepMs) a.kick(v); else a.stop(v);
        });
    };
    a.ctx.onstatechange = a.onRunning;
    gestures.forEach(function(t) { window.addEventListener(t, unlock, true); });
    setTimeout(a.onRunning, 0);
    return 1;
});

// Gives 0 if the file could not be read or an earlier decode failed. A 1 does not mean decoded:
// that result comes later.
EM_JS(int, seaside_audio_preload, (const char* path, const char* full), {
    var a = Module.seasideAudio;
    return a.load(UTF8ToString(path), UTF8ToString(full)).failed ? 0 : 1;
});

// Gives 0 only for a failed file. An effect dropped because no gesture has come yet still gives 1,
// so the caller gets a handle, but one without a voice.
EM_JS(int, seaside_audio_play_effect, (unsigned handle, const char* path, const char* full, int loop), {
    var a = Module.seasideAudio;
    var p = UTF8ToString(path);
    var e = a.load(p, UTF8ToString(full));
    if (e.failed) return 0;
    if (!a.running() && !a.unlocking) return 1;
    var v = { handle: handle, path: p, entry: e, loop: !!loop, offset: 0, music: false,
              askedAt: performance.now() };
    a.voices[handle] = v;
    a.kick(v);
    return 1;
});

// Operations are 0 stop, 1 pause, otherwise resume. A handle that has finished or never had a
// voice finds nothing, and the three functions ignore that.
EM_JS(void, seaside_audio_effect, (unsigned handle, int op), {
    var a = Module.seasideAudio;
    var v = a.voices[handle];
    if (op === 0) a.stop(v); else if (op === 1) a.pause(v); else a.resume(v);
});

EM_JS(void, seaside_audio_all_effects, (int op), {
    var a = Module.seasideAudio;
    Object.keys(a.voices).forEach(function(h) {
        // Stopping deletes from voices during the loop; that works because the keys were listed
        // beforehand.
        var v = a.voices[h];
        if (op === 0) a.stop(v); else if (op === 1) a.pause(v); else a.resume(v);
    });
});

// A voice exists until it ends or is stopped, so a paused effect or one still being decoded counts
// as playing.
EM_JS(int, seaside_audio_effect_playing, (unsigned handle), {
    return Module.seasideAudio.voices[handle] ? 1 : 0;
});

// Effects of this path are stopped first. The decoded data stays if the current music uses the
// same path.
EM_JS(void, seaside_audio_unload, (const char* path), {
    var a = Module.seasideAudio;
    var p = UTF8ToString(path);
    Object.keys(a.voices).forEach(function(h) { if (a.voices[h].path === p) a.stop(a.voices[h]); });
    if (!a.music || a.music.path !== p) delete a.buffers[p];
});

// The old music stops before the new file is tried, so a failure leaves silence. Before the
// context runs, kick does nothing and onRunning starts the music later.
EM_JS(int, seaside_audio_play_music, (const char* path, const char* full, int loop), {
    var a = Module.seasideAudio;
    var p = UTF8ToString(path);
    a.stop(a.music);
    a.music = null;
    var e = a.load(p, UTF8ToString(full));
    if (e.failed) return 0;
    a.music = { path: p, entry: e, loop: !!loop, offset: 0, music: true };
    a.kick(a.music);
    return 1;
});

// 0 stop, 1 pause, 2 resume, 3 rewind, 4 stop and release the decoded data.
EM_JS(void, seaside_audio_music, (int op), {
    var a = Module.seasideAudio;
    var m = a.music;
    if (!m) return;
    if (op === 0 || op === 4) {
        a.stop(m);
        a.music = null;
        // The next play of this path reads and decodes the file again.
        if (op === 4) delete a.buffers[m.path];
    } else if (op === 1) {
        a.pause(m);
    } else if (op === 2) {
        a.resume(m);
    } else if (m.src) {
        // Rewinding replaces the source by one that starts at 0. Music without a source, such as
        // paused music, does not get here and keeps its position.
        a.halt(m);
        m.offset = 0;
        a.kick(m);
    }
});

// Music still waiting for a gesture or for its decoding already counts as playing.
EM_JS(int, seaside_audio_music_playing, (), {
    var m = Module.seasideAudio.music;
    return m && !m.paused && !m.stopped && !m.done ? 1 : 0;
});

// The gain nodes sit behind the sources, so a change is heard at once in what is already sounding.
EM_JS(void, seaside_audio_volume, (int music, float volume), {
    var a = Module.seasideAudio;
    (music ? a.musicGain : a.effects).gain.value = volume;
});
// clang-format on

namespace stage {

struct AudioEngine::Impl {
    SoundFiles files;  // missing ones reported once
    // Counts from 1, so that 0 can tell the caller that nothing was played.
    unsigned nextHandle = 1;
    std::string currentMusic;
    bool musicPlaying = false;  // bookkeeping for when there is no Web Audio
    bool musicPaused = false;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

// The browser opens its audio context at once; there is nothing to wait for.
AudioEngine::AudioEngine(bool /*inBackground*/) : impl_(std::make_unique<Impl>()) {
    // Without a context the script object has no load function or gain nodes, so each later call
    // into it is made only when this flag is set.
    deviceOpen_ = seaside_audio_init() != 0;
    if (!deviceOpen_) stage::log("AudioEngine: no Web Audio in this browser; sound is off");
}

bool AudioEngine::device() const {
    return deviceOpen_;
}

// Silences everything but leaves the context on the page's Module object, where the next engine's
// init finds and reuses it.
AudioEngine::~AudioEngine() {
    if (!deviceOpen_) return;
    seaside_audio_all_effects(0);
    seaside_audio_music(0);
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadMusic", path);
    // An empty result means there is no file to use. The script gets both paths: the game's as the
    // key, the full one for reading.
    const std::string full = impl_->files.resolve(path);
    if (deviceOpen_ && !full.empty()) seaside_audio_preload(path.c_str(), full.c_str());
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playMusic", path, 0, loop);
    Impl& s = *impl_;
    const std::string full = s.files.resolve(path);
    // A missing file also stops the music before it, just as a file the script cannot read does.
    bool playing = !full.empty();
    if (deviceOpen_) {
        if (playing)
            playing = seaside_audio_play_music(path.c_str(), full.c_str(), loop) != 0;
        else
            seaside_audio_music(0);
    }
    s.currentMusic = playing ? path : "";
    s.musicPlaying = playing;
    s.musicPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopMusic", "");
    impl_->musicPlaying = false;
    impl_->musicPaused = false;
    if (deviceOpen_) seaside_audio_music(releaseData ? 4 : 0);
    if (releaseData) impl_->currentMusic.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic", "");
    // Only playing music can become paused; otherwise the flag would stay set with nothing to
    // resume.
    if (impl_->musicPlaying) impl_->musicPaused = true;
    if (deviceOpen_) seaside_audio_music(1);
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic", "");
    impl_->musicPaused = false;
    if (deviceOpen_) seaside_audio_music(2);
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindMusic", "");
    if (deviceOpen_) seaside_audio_music(3);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Without Web Audio the flags answer. With it the script is asked, since only it notices music
    // that ended by itself.
    if (!deviceOpen_) return impl_->musicPlaying && !impl_->musicPaused;
    return seaside_audio_music_playing() != 0;
}

float AudioEngine::getBackgroundMusicVolume() const {
    return impl_->musicVolume;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Kept after clamping (1.5 becomes 1.0), so the getter gives the volume in use, with or
    // without Web Audio.
    impl_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_) seaside_audio_volume(1, impl_->musicVolume);
}

void AudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
    const std::string full = impl_->files.resolve(path);
    if (deviceOpen_ && !full.empty()) seaside_audio_preload(path.c_str(), full.c_str());
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    Impl& s = *impl_;
    // Stays 0 if the file is missing or failed, and then no number is used up.
    unsigned handle = 0;
    const std::string full = s.files.resolve(path);
    if (!full.empty()) {
        // Without Web Audio a handle is still given, so callers behave the same.
        if (!deviceOpen_ ||
            seaside_audio_play_effect(s.nextHandle, path.c_str(), full.c_str(), loop) != 0)
            handle = s.nextHandle++;
    }
    // Recorded after the attempt, unlike the other calls, because the handle is known only now.
    record("playEffect", path, handle, loop);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    record("stopEffect", "", handle);
    if (deviceOpen_) seaside_audio_effect(handle, 0);
}

void AudioEngine::pauseEffect(unsigned handle) {
    record("pauseEffect", "", handle);
    if (deviceOpen_) seaside_audio_effect(handle, 1);
}

void AudioEngine::resumeEffect(unsigned handle) {
    record("resumeEffect", "", handle);
    if (deviceOpen_) seaside_audio_effect(handle, 2);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects", "");
    if (deviceOpen_) seaside_audio_all_effects(0);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects", "");
    if (deviceOpen_) seaside_audio_all_effects(1);
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects", "");
    if (deviceOpen_) seaside_audio_all_effects(2);
}

void AudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    impl_->files.forget(path);
    if (deviceOpen_) seaside_audio_unload(path.c_str());
}

// False without Web Audio, even for a handle that playEffect gave out.
bool AudioEngine::isEffectPlaying(unsigned handle) const {
    return deviceOpen_ && seaside_audio_effect_playing(handle) != 0;
}

float AudioEngine::getEffectsVolume() const {
    return impl_->effectsVolume;
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen_) seaside_audio_volume(0, impl_->effectsVolume);
}

}  // namespace stage
