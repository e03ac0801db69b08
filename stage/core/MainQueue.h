#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace stage {

// Functions posted from any thread, run on the rendering thread at the start of a frame.
class MainQueue {
  public:
    void post(std::function<void()> fn);
    // Runs what was posted before the call; what those post runs on the next drain.
    size_t drain();
    size_t size() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace stage
