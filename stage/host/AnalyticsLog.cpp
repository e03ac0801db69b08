/*
 * Turns host calls into tab-separated text lines and appends them to a file. The file is opened
 * and closed for each call, under a mutex, so threads sharing one object cannot interleave their
 * lines.
 */
#include "stage/host/AnalyticsLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

namespace stage::host {

namespace {

std::string oneLine(std::string text) {
    // Keeps one call on one line with its columns intact: "a\tb" becomes "a b".
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

AnalyticsLog::AnalyticsLog() : path_(FileUtils::getInstance()->getWritablePath() + kFileName) {}

AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {}

std::string AnalyticsLog::line(const HostCall& call) {
    std::string line = oneLine(call.method);
    for (auto& arg : call.args) line += "\t" + oneLine(argText(arg));
    return line;
}

bool AnalyticsLog::append(const HostCall& call) {
    const std::string line = AnalyticsLog::line(call) + "\n";
    std::lock_guard<std::mutex> lock(mutex_);
    FILE* file = std::fopen(path_.c_str(), "ab");
    if (!file) {
        log("AnalyticsLog: cannot open %s: %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // Closing flushes buffered data and can fail itself; it comes first in the expression so it
    // runs even after a short write.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) log("AnalyticsLog: cannot write %s", path_.c_str());
    return ok;
}

}  // namespace stage::host
