/*
 * Plays music and effects through SDL_mixer, and keeps answering sensibly when no audio device
 * exists. Playback calls ask device() first, which waits for a background opening to end and then
 * applies the stored volumes. With a device, an effect goes from path to cached chunk, to a free
 * channel, to a handle the caller uses later; music goes through a cache of opened tracks. Without
 * one, files are still looked up so that missing ones are logged, and flags stand in for the music
 * state.
 */
#include "stage/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <thread>

#include "stage/audio/EffectDecoder.h"
#include "stage/audio/SoundFiles.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Truncates after clamping: with MIX_MAX_VOLUME at 128, 0.5 gives 64, 0.999 gives 127, and 1.5 is
// held to 128.
int toMixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// The driver is SDL's choice, or the program's through SDL_AUDIODRIVER (tests pick "dummy").
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Stereo at 44100 Hz with 1024-frame buffers, about 23 ms of sound each.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        // Undoes the init above, so a failed open leaves nothing for the destructor, which quits
        // the subsystem only when the device opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    stage::log("AudioEngine: no audio device; sound is off");
    return false;
}

}  // namespace

struct AudioEngine::Impl {
    std::map<std::string, Mix_Chunk*> chunks;  // asset path -> decoded effect
    std::thread opener;                        // opening the device in the background
    // Held by pointer so that the destructor can end the worker before the device closes.
    std::unique_ptr<EffectDecoder> decoder = std::make_unique<EffectDecoder>();  // preloads
    std::map<std::string, Mix_Music*> music;  // asset path -> opened music
    SoundFiles files;                         // missing or undecodable ones reported once
    std::vector<unsigned> channelOwner;       // channel -> handle last started on it
    std::map<unsigned, int> channelOf;        // handle -> channel
    // Starts at 1 because 0 is what playEffect() returns when nothing was started, and what
    // channelOwner holds for a channel not yet used.
    unsigned nextHandle = 1;
    std::string currentMusic;
    bool musicPlaying = false;  // bookkeeping for when there is no device
    bool musicPaused = false;
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;

    // The channel still running `handle`, or -1.
    int channelFor(unsigned handle) const {
        // The owner check catches reused channels. Say handle 7 on channel 3 ends between
        // forgetFinished() and freeChannel(), and handle 9 takes the channel: channelOf still maps
        // 7 to 3, but channelOwner[3] is 9, so 7 yields -1. A channel that fell silent without
        // being reused is still returned, hence the extra Mix_Playing() test in isEffectPlaying().
        const auto it = channelOf.find(handle);
        if (it == channelOf.end()) return -1;
        const int ch = it->second;
        return ch >= 0 && static_cast<size_t>(ch) < channelOwner.size() &&
                       channelOwner[ch] == handle
                   ? ch
                   : -1;
    }

    void forgetFinished() {
        for (auto it = channelOf.begin(); it != channelOf.end();) {
            const int ch = it->second;
            // Mix_Playing() also counts paused channels, so a paused effect keeps its handle and
            // can be resumed.
            const bool live = channelOwner[ch] == it->first && Mix_Playing(ch) != 0;
            it = live ? std::next(it) : channelOf.erase(it);
        }
    }

    Mix_Chunk* chunk(const std::string& path) {
        const auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = nullptr;
        std::string error;
        // SDL_mixer's decoders share state between threads (a decode beside the music playing
        // can fail now and then): one that failed on the worker is tried again here.
        if (decoder->isPending(path)) c = decoder->take(path, &error);
        // Reached when nothing was pending or the worker failed. The worker's failure has not been
        // reported to `files`, so resolve() still gives the path for this second try, which runs
        // on the calling thread.
        if (!c) {
            const std::string full = files.resolve(path);
            if (full.empty()) return nullptr;
            c = Mix_LoadWAV(full.c_str());
            if (!c) error = Mix_GetError();
        }
        if (!c) {
            files.reportOnce(path, "cannot decode", error.c_str());
            return nullptr;
        }
        chunks[path] = c;
        return c;
    }

    // Decoded on the decoder's worker; the first play collects it.
    void preloadChunk(const std::string& path) {
        if (chunks.count(path) || decoder->isPending(path)) return;
        const std::string full = files.resolve(path);
        if (!full.empty()) decoder->queue(path, full);
    }

    Mix_Music* track(const std::string& path) {
        const auto it = music.find(path);
        if (it != music.end()) return it->second;
        const std::string full = files.resolve(path);
        if (full.empty()) return nullptr;
        Mix_Music* m = Mix_LoadMUS(full.c_str());
        if (!m) {
            // Reporting also marks the path as bad, so the next call gets "" from resolve() and
            // returns null without opening the file again.
            files.reportOnce(path, "cannot decode", Mix_GetError());
            return nullptr;
        }
        music[path] = m;
        return m;
    }

    // Returns the first idle channel, or doubles the pool when all are busy: with 32 running it
    // grows to 64 and returns 32, the first new index. Growth goes 32, 64, 128, 256, after which a
    // full pool gives -1. channelOwner must grow with the mixer's channels, as its size is the
    // channel count used here.
    int freeChannel() {
        const int count = static_cast<int>(channelOwner.size());
        for (int ch = 0; ch < count; ++ch) {
            if (Mix_Playing(ch) == 0) return ch;
        }
        if (count >= kMaxChannels) return -1;
        const int grown = std::min(kMaxChannels, count * 2);
        Mix_AllocateChannels(grown);
        channelOwner.resize(static_cast<size_t>(grown), 0);
        return count;
    }
};

AudioEngine::AudioEngine(bool inBackground) : impl_(std::make_unique<Impl>()) {
    if (!inBackground) {
        deviceOpen_ = openDeviceAndChannels();
        return;
    }
    // From here until device() joins the thread, deviceOpen_ and channelOwner belong to the
    // opener; other methods must not read them before checking opening_ or calling device().
    opening_ = true;
    impl_->opener = std::thread([this] { deviceOpen_ = openDeviceAndChannels(); });
}

bool AudioEngine::openDeviceAndChannels() {
    if (!openDevice()) return false;
    const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // A missing decoder is only logged: the device stays usable for the formats that do load.
    if ((Mix_Init(wanted) & wanted) != wanted) {
        stage::log("AudioEngine: MP3/Ogg decoding not fully available (%s)", Mix_GetError());
    }
    Mix_AllocateChannels(kInitialChannels);
    impl_->channelOwner.assign(kInitialChannels, 0);
    return true;
}

bool AudioEngine::device() const {
    if (opening_) {
        // The join makes the opener's writes visible to this thread. Volumes set in the meantime
        // were only stored, so they are applied now.
        impl_->opener.join();
        opening_ = false;
        if (deviceOpen_) {
            Mix_VolumeMusic(toMixVolume(impl_->musicVolume));
            Mix_Volume(-1, toMixVolume(impl_->effectsVolume));
        }
    }
    return deviceOpen_;
}

AudioEngine::~AudioEngine() {
    impl_->decoder.reset();  // its chunks go before the device
    // Also joins an opener still running, which must happen before its std::thread is destroyed.
    // Without a device there is nothing to free, since chunks and music are loaded only after
    // device() returned true.
    if (!device()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : impl_->chunks) Mix_FreeChunk(c);
    for (auto& [path, m] : impl_->music) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- background music ----

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadMusic", path);
    if (device()) {
        impl_->track(path);
    } else {
        // The result is dropped; the call is made so that a missing file is logged even without a
        // device.
        impl_->files.resolve(path);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playMusic", path, 0, loop);
    Impl& s = *impl_;
    if (!device()) {
        const bool found = !s.files.resolve(path).empty();
        s.currentMusic = found ? path : "";
        // Nothing plays here, so no track ends by itself: even one that does not loop counts as
        // playing until it is stopped or another play call replaces it.
        s.musicPlaying = found;
        s.musicPaused = false;
        return;
    }
    Mix_Music* m = s.track(path);
    if (!m) {
        Mix_HaltMusic();
        s.currentMusic.clear();
        return;
    }
    // Only one track is kept open besides preloaded ones: drop the previous one when switching.
    if (!s.currentMusic.empty() && s.currentMusic != path) {
        Mix_HaltMusic();
    }
    s.currentMusic = path;
    Mix_VolumeMusic(toMixVolume(s.musicVolume));
    // Mix_PlayMusic() counts plays, so 1 means once, while Mix_PlayChannel() in playEffect()
    // counts repeats, so there 0 means once. In both, -1 loops without end.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        stage::log("AudioEngine: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopMusic", "");
    Impl& s = *impl_;
    // The flags are cleared before the device check because they are what
    // isBackgroundMusicPlaying() reads when there is no device.
    s.musicPlaying = false;
    s.musicPaused = false;
    if (!device()) return;
    Mix_HaltMusic();
    if (releaseData && !s.currentMusic.empty()) {
        const auto it = s.music.find(s.currentMusic);
        if (it != s.music.end()) {
            // The music is halted above before it is freed, and its entry is erased so that
            // track() opens the file anew instead of returning a dangling pointer.
            Mix_FreeMusic(it->second);
            s.music.erase(it);
        }
        s.currentMusic.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic", "");
    if (impl_->musicPlaying) impl_->musicPaused = true;
    if (device()) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic", "");
    impl_->musicPaused = false;
    if (device()) Mix_ResumeMusic();
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindMusic", "");
    if (device() && Mix_PlayingMusic()) Mix_RewindMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (!device()) return impl_->musicPlaying && !impl_->musicPaused;
    // Mix_PlayingMusic() stays non-zero while music is paused, so the pause is asked for
    // separately.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

float AudioEngine::getBackgroundMusicVolume() const {
    return impl_->musicVolume;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // Does not call device(), so setting a volume never waits for the opening; device() applies
    // the stored value later. opening_ is tested first because the opener may still be writing
    // deviceOpen_.
    if (!opening_ && deviceOpen_) Mix_VolumeMusic(toMixVolume(impl_->musicVolume));
}

// ---- effects ----

void AudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
    if (device()) {
        impl_->preloadChunk(path);
    } else {
        impl_->files.resolve(path);
    }
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    Impl& s = *impl_;
    unsigned handle = 0;
    if (!device()) {
        // No device: hand out a handle for an existing file so callers behave the same.
        if (!s.files.resolve(path).empty()) handle = s.nextHandle++;
    } else if (Mix_Chunk* c = s.chunk(path)) {
        // Drops ended handles at each play, which keeps channelOf from growing with every effect
        // started.
        s.forgetFinished();
        const int ch = s.freeChannel();
        if (ch < 0) {
            stage::log("AudioEngine: all %d channels busy; \"%s\" not played", kMaxChannels,
                       path.c_str());
        } else {
            // Set for each play because channels added by freeChannel() missed earlier
            // Mix_Volume(-1) calls.
            Mix_Volume(ch, toMixVolume(s.effectsVolume));
            if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
                stage::log("AudioEngine: cannot play \"%s\": %s", path.c_str(), Mix_GetError());
            } else {
                handle = s.nextHandle++;
                s.channelOwner[static_cast<size_t>(ch)] = handle;
                s.channelOf[handle] = ch;
            }
        }
    }
    // Recorded last, unlike in the other calls, because the handle is known only now.
    record("playEffect", path, handle, loop);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    record("stopEffect", "", handle);
    if (!device()) return;
    const int ch = impl_->channelFor(handle);
    if (ch >= 0) Mix_HaltChannel(ch);
    impl_->channelOf.erase(handle);
}

void AudioEngine::pauseEffect(unsigned handle) {
    record("pauseEffect", "", handle);
    if (!device()) return;
    const int ch = impl_->channelFor(handle);
    if (ch >= 0) Mix_Pause(ch);
}

void AudioEngine::resumeEffect(unsigned handle) {
    record("resumeEffect", "", handle);
    if (!device()) return;
    const int ch = impl_->channelFor(handle);
    if (ch >= 0) Mix_Resume(ch);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects", "");
    if (!device()) return;
    Mix_HaltChannel(-1);
    // channelOwner may keep old handles: channelFor() looks in channelOf first, so they are not
    // found.
    impl_->channelOf.clear();
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects", "");
    if (device()) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects", "");
    if (device()) Mix_Resume(-1);
}

void AudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    Impl& s = *impl_;
    s.files.forget(path);
    if (s.decoder->isPending(path)) {
        std::string error;
        // A pending decode cannot be cancelled, so this waits for it and frees the result.
        if (Mix_Chunk* c = s.decoder->take(path, &error)) Mix_FreeChunk(c);
    }
    const auto it = s.chunks.find(path);
    if (it == s.chunks.end()) return;
    // One chunk may be playing on several channels, so each is checked and halted before the
    // samples are freed.
    for (size_t ch = 0; ch < s.channelOwner.size(); ++ch) {
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second) Mix_HaltChannel(static_cast<int>(ch));
    }
    Mix_FreeChunk(it->second);
    s.chunks.erase(it);
}

bool AudioEngine::isEffectPlaying(unsigned handle) const {
    if (!device()) return false;
    const int ch = impl_->channelFor(handle);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

float AudioEngine::getEffectsVolume() const {
    return impl_->effectsVolume;
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!opening_ && deviceOpen_) Mix_Volume(-1, toMixVolume(impl_->effectsVolume));
}

}  // namespace stage
