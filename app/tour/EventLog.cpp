/*
 * Gathers events as text lines in memory and writes them to a file on request. Each line carries
 * the time last given to setTime(), so the clock must be moved before events are added. Host calls
 * are handed in one by one, while sounds are fetched from the audio engine's log.
 */
#include "tour/EventLog.h"

#include <cstdio>
#include <fstream>

#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"

namespace tour {

void EventLog::add(const std::string& kind, const std::string& text) {
    char stamp[32];
    // The fixed width keeps the columns aligned: 12.5 becomes "  12.500".
    std::snprintf(stamp, sizeof stamp, "%8.3f", time_);
    lines_.push_back(std::string(stamp) + "  " + kind + "  " + text);
}

void EventLog::hostCall(const stage::host::HostCall& call) {
    std::string args;
    for (const auto& arg : call.args)
        args += (args.empty() ? "" : ", ") + stage::host::argText(arg);
    if (call.method == "sendMSG_UmengAnalytics") {
        add("analytics", args);
        return;
    }
    add("host", call.method + "(" + args + ")");
}

void EventLog::collectAudio() {
    const std::vector<stage::AudioCall>& calls = stage::AudioEngine::getInstance()->log();
    if (audioSeen_ > calls.size()) audioSeen_ = 0;  // the log was cleared
    // The position outlasts the call, so a sound picked up in one frame is not logged again in the
    // next.
    for (; audioSeen_ < calls.size(); ++audioSeen_) {
        const stage::AudioCall& c = calls[audioSeen_];
        std::string text = c.op;
        if (!c.path.empty()) text += " " + c.path;
        if (c.loop) text += " (loop)";
        add("audio", text);
    }
}

bool EventLog::write(const std::string& path) const {
    std::ofstream out(path);
    for (const std::string& line : lines_) out << line << '\n';
    // Closing flushes the buffer, so a failure in the last write also shows in the check below.
    out.close();
    if (!out) {
        stage::log("EventLog: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace tour
