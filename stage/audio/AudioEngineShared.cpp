// The parts of the audio engine that every back end shares (SDL2_mixer here, Web Audio in the
// browser build): the instance and the call record.
#include "stage/audio/AudioEngine.h"

#include "stage/base/Singletons.h"

namespace stage {

namespace {

std::unique_ptr<AudioEngine>& instanceSlot() {
    static std::unique_ptr<AudioEngine> instance;
    return instance;
}

bool& recordingSwitch() {
    static bool on = false;
    return on;
}

}  // namespace

void AudioEngine::install(bool openInBackground) {
    static const SingletonReset resetHook(&AudioEngine::reset);
    instanceSlot().reset(new AudioEngine(openInBackground));
}

AudioEngine* AudioEngine::getInstance() {
    if (!instanceSlot()) install(false);
    return instanceSlot().get();
}

void AudioEngine::openInBackground() {
    if (!instanceSlot()) install(true);
}

void AudioEngine::reset() {
    instanceSlot().reset();
}

void AudioEngine::setRecording(bool on) {
    recordingSwitch() = on;
}

void AudioEngine::record(const char* op, const std::string& path, unsigned handle, bool loop) {
    if (recordingSwitch()) log_.push_back(AudioCall{op, path, handle, loop});
}

}  // namespace stage
