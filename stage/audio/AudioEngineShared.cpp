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

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        static const SingletonReset resetHook(&AudioEngine::reset);
        slot.reset(new AudioEngine(false));
    }
    return slot.get();
}

void AudioEngine::openInBackground() {
    auto& slot = instanceSlot();
    if (slot) return;
    static const SingletonReset resetHook(&AudioEngine::reset);
    slot.reset(new AudioEngine(true));
}

void AudioEngine::reset() {
    instanceSlot().reset();
}

void AudioEngine::record(const char* op, const std::string& path, unsigned handle, bool loop) {
    log_.push_back(AudioCall{op, path, handle, loop});
}

}  // namespace stage
