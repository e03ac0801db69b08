// The parts of the audio engine that every back end shares (SDL2_mixer here, Web Audio in the
// browser build): the instance and the call record.
#include "stage/audio/AudioEngine.h"

#include "stage/base/Singleton.h"

namespace stage {

namespace {

bool& recordingSwitch() {
    static bool on = false;
    return on;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    return Singleton<AudioEngine>::get([] { return new AudioEngine(false); });
}

void AudioEngine::openInBackground() {
    Singleton<AudioEngine>::get([] { return new AudioEngine(true); });
}

void AudioEngine::reset() {
    Singleton<AudioEngine>::reset();
}

void AudioEngine::setRecording(bool on) {
    recordingSwitch() = on;
}

void AudioEngine::record(const char* op, const std::string& path, unsigned handle, bool loop) {
    if (recordingSwitch()) log_.push_back(AudioCall{op, path, handle, loop});
}

}  // namespace stage
