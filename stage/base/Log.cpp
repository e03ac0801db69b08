/*
 * Formats a message into one line and hands it to stderr, a bounded history and an optional
 * callback. All of that shares one mutex-guarded state, created on first use. The callback is
 * copied under the lock and called after it is released.
 */
#include "stage/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

#include "stage/base/Singletons.h"

namespace stage {
namespace {

constexpr size_t kKeptLines = 2000;

struct State {
    std::mutex mutex;
    Log::Sink sink;
    std::deque<std::string> lines;
    bool echo = true;
};

State& state() {
    // Allocated and never deleted, so code running in static destructors can still log.
    static State* s = new State;
    static const SingletonReset resetHook(&Log::reset);
    return *s;
}

}  // namespace

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text past 1023 characters is cut off; a negative result means formatting failed and the
    // buffer can't be used.
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line = n < 0 ? std::string("(unprintable log line)") : std::string(buffer);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    State& s = state();
    Log::Sink sink;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        s.lines.push_back(line);
        // Each call adds one line, so dropping one is enough to hold the limit.
        if (s.lines.size() > kKeptLines) s.lines.pop_front();
        sink = s.sink;
    }
    // Outside the lock so that a sink may log itself.
    if (sink) sink(line);
}

void Log::setSink(Sink sink) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

std::vector<std::string> Log::lines() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

bool Log::contains(const std::string& text) {
    // Searches a snapshot, so the lock isn't held during the comparison.
    for (const std::string& l : lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

void Log::setEcho(bool on) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = on;
}

void Log::reset() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = nullptr;
    s.lines.clear();
    s.echo = true;
}

}  // namespace stage
