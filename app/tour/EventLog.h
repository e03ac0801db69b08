#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stage/host/HostCall.h"

namespace tour {

// What happened during the tour, one line per event with the game time in seconds: steps,
// screenshots, sounds, host calls and analytics messages.
class EventLog {
  public:
    void setTime(double seconds) { time_ = seconds; }
    void add(const std::string& kind, const std::string& text);
    void hostCall(const stage::host::HostCall& call);
    // Takes the audio engine's calls recorded since the last pick-up.
    void collectAudio();

    const std::vector<std::string>& lines() const { return lines_; }
    bool write(const std::string& path) const;

  private:
    double time_ = 0;
    size_t audioSeen_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace tour
