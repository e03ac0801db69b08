#pragma once

#include <set>
#include <string>

namespace stage {

// The audio engine's asset files, shared by its back ends: a sound that is missing or does not
// decode is logged once, then skipped quietly until it is unloaded.
class SoundFiles {
  public:
    // Existing asset file for `path`, or "" (reported once).
    std::string resolve(const std::string& path);
    // Logs `what` for `path` (and `detail`) the first time; always false.
    bool reportOnce(const std::string& path, const char* what, const char* detail);
    // A file fixed since may be tried again.
    void forget(const std::string& path) { bad_.erase(path); }

  private:
    std::set<std::string> bad_;  // paths already reported
};

}  // namespace stage
