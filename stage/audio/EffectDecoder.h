#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace stage {

// Decodes sound effects off the rendering thread: a scene preloads its clips while it is built,
// and decoding them there would stall that frame. One worker runs while there is work and ends
// when the queue is empty. The first use of a clip waits for its decode.
class EffectDecoder {
  public:
    EffectDecoder() = default;
    // Drops the decodes not started, waits for the one running, frees what nobody collected.
    ~EffectDecoder();
    EffectDecoder(const EffectDecoder&) = delete;
    EffectDecoder& operator=(const EffectDecoder&) = delete;

    // Starts decoding the file `full` for the asset path `path` (ignored while one is pending).
    void queue(const std::string& path, const std::string& full);
    bool isPending(const std::string& path) const;
    // Waits for the decode of `path` and hands over its chunk (the caller frees it), or null
    // with `error` set when it did not decode, or when nothing was queued for it.
    Mix_Chunk* take(const std::string& path, std::string* error);

  private:
    struct Job {
        std::string full;
        Mix_Chunk* chunk = nullptr;
        std::string error;
        bool done = false;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;  // asset path -> its decode
    std::deque<std::shared_ptr<Job>> queue_;
    bool running_ = false;
    std::thread worker_;
};

}  // namespace stage
