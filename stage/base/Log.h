#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stage {

// printf-style; one line to stderr, to the sink if set, and to the recent-lines buffer.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
  public:
    using Sink = std::function<void(const std::string&)>;
    static void setSink(Sink sink);
    // The most recent lines (a bounded buffer), oldest first.
    static std::vector<std::string> lines();
    static bool contains(const std::string& text);
    static void clear();
    // Echo to stderr (on by default).
    static void setEcho(bool on);
    static void reset();
};

}  // namespace stage
