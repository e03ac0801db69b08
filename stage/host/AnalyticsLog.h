#pragma once

#include <mutex>
#include <string>

#include "stage/host/HostCall.h"

namespace stage::host {

// Appends one line per host call to a log file: the method name and the arguments, separated
// by tabs (tabs and line breaks inside arguments become spaces). The desktop host writes the
// analytics messages it receives here.
class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.log";

    // The file "analytics.log" in the writable folder.
    AnalyticsLog();
    explicit AnalyticsLog(std::string path);

    const std::string& path() const { return path_; }
    // The line of a call, without its line break.
    static std::string line(const HostCall& call);
    // False (with a log line) when the file cannot be written.
    bool append(const HostCall& call);

  private:
    std::string path_;
    std::mutex mutex_;
};

}  // namespace stage::host
