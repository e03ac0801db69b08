#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stage {

// One recorded audio call, for tests and the tour.
struct AudioCall {
    std::string op;    // "preloadMusic", "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                       // "preloadEffect", "playEffect", "stopEffect", "stopAllEffects",
                       // "pauseEffect", "resumeEffect", "pauseAllEffects", "resumeAllEffects",
                       // "unloadEffect"
    std::string path;  // asset path as given ("" where none)
    unsigned handle;   // effect handle (0 where none or when the file was skipped)
    bool loop;         // loop flag of a play
};

// Background music and sound effects on SDL2_mixer (Web Audio in the browser build, same
// interface). Paths are asset paths (FileUtils). While recording is on, calls are recorded in
// order even when no audio device could be opened; a file that is missing or does not decode is
// logged once and skipped.
class AudioEngine {
  public:
    static AudioEngine* getInstance();
    // Makes the instance now with the device opening on a worker thread, so that a program's
    // start-up need not wait for the sound system (that can take a tenth of a second). The first
    // call that needs the device waits for it; volumes set meanwhile apply once it is open.
    static void openInBackground();
    // Stops everything, frees all sounds, closes the device and drops the instance.
    static void reset();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);  // 0..1

    void preloadEffect(const std::string& path);
    // Returns a handle (> 0) for stopEffect; 0 when the file was skipped.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned handle);
    void pauseEffect(unsigned handle);
    void resumeEffect(unsigned handle);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(const std::string& path);
    // True while the effect of `handle` is sounding (or paused).
    bool isEffectPlaying(unsigned handle) const;
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);  // 0..1

    // True when a device (possibly the dummy driver) is open and files are decoded.
    bool hasDevice() const { return device(); }

    // The call record is for tests and the tour, which switch it on: a game played for an hour
    // would otherwise keep every call it ever made. Off by default; the switch outlives reset().
    static void setRecording(bool on);
    const std::vector<AudioCall>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

  private:
    struct Impl;
    explicit AudioEngine(bool inBackground);
    bool openDeviceAndChannels();
    // Whether the device is open, after waiting for a background opening.
    bool device() const;
    void record(const char* op, const std::string& path, unsigned handle = 0, bool loop = false);

    std::unique_ptr<Impl> impl_;
    bool deviceOpen_ = false;
    mutable bool opening_ = false;  // a worker is opening the device
    std::vector<AudioCall> log_;
};

}  // namespace stage
