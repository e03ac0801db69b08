/*
 * Keeps the play-time counts in memory and mirrors them to a small text file. The file is read
 * once, on first use, and rewritten in full after each message and pause; resume changes only the
 * memory. Because save writes counts_ directly, counts() has to run before it, or rows already in
 * the file would be overwritten.
 */
#include "host/PlayTimeFile.h"

#include <cstdlib>
#include <sstream>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/WholeFile.h"

namespace desktop {

namespace {

constexpr long kMaxDaySeconds = 25 * 3600;  // a day with the clock set back an hour

// Six characters are enough for the limit of 90000 and keep strtol far from overflow. Trailing
// text such as "60s" fails the end check, and *seconds is left alone on failure.
bool readSeconds(const std::string& text, long* seconds) {
    if (text.empty() || text.size() > 6) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > kMaxDaySeconds) return false;
    *seconds = v;
    return true;
}

}  // namespace

PlayTimeFile::PlayTimeFile(std::function<void()> saved) : saved_(std::move(saved)) {}

std::string PlayTimeFile::path() const {
    return stage::FileUtils::getInstance()->getWritablePath() + kFileName;
}

PlayTime& PlayTimeFile::counts() {
    if (loaded_) return counts_;
    // Set before reading, so a missing or unreadable file is tried once and not again at each
    // call.
    loaded_ = true;
    const std::string file = path();
    if (!stage::FileUtils::getInstance()->isFileExist(file)) return counts_;
    bool ok = false;
    const std::string text = stage::FileUtils::getInstance()->getStringFromFile(file, &ok);
    if (ok) read(text, &counts_, file);
    return counts_;
}

int PlayTimeFile::read(const std::string& text, PlayTime* into, const std::string& where) {
    int skipped = 0;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        ++lineNumber;
        // Comments and blank lines are not counted as skipped, though they do advance the line
        // number used in the log.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string dayText, game, secondsText, rest;
        long day = 0, seconds = 0;
        const bool whole = end != std::string::npos;  // a last line without its end was cut
        // The checks run in order and stop at the first failure, so nothing is added from a bad
        // row. Text after a third tab also makes the row bad.
        if (whole && std::getline(fields, dayText, '\t') && std::getline(fields, game, '\t') &&
            std::getline(fields, secondsText, '\t') && !std::getline(fields, rest) &&
            PlayTime::parseDay(dayText, &day) && PlayTime::isGame(game) &&
            readSeconds(secondsText, &seconds)) {
            // Adds to what is there: two rows of 60 and 30 seconds for the same day and game give
            // 90.
            into->addRow(day, game, seconds);
            continue;
        }
        ++skipped;
        stage::log("PlayTime: \"%s\" line %d is not a row of play time; skipped", where.c_str(),
                   lineNumber);
    }
    return skipped;
}

std::string PlayTimeFile::write(const PlayTime& counts) {
    std::string text = "# Seaside Words play time: day, game, seconds\n";
    // The map's order puts rows by day and then by game key. Each row ends in a newline, which
    // read needs in order to accept the last one.
    for (const auto& [key, seconds] : counts.rows())
        text += PlayTime::dayName(key.first) + "\t" + key.second + "\t" + std::to_string(seconds) +
                "\n";
    return text;
}

void PlayTimeFile::message(const std::string& name, int kind) {
    counts().message(name, kind, stage::wallTime());
    save();
}

void PlayTimeFile::pause() {
    counts().pause(stage::wallTime());
    save();
}

void PlayTimeFile::resume() {
    counts().resume(stage::wallTime());
}

void PlayTimeFile::save() {
    // Old days are dropped just before writing, so they leave the memory and the file together.
    counts_.dropOld(stage::wallTime());
    const std::string file = path();
    stage::FileUtils::createDirectories(stage::FileUtils::getInstance()->getWritablePath());
    std::string why;
    if (!stage::writeWholeFile(file, write(counts_), 0600, &why)) {
        stage::log("PlayTime: cannot save \"%s\": %s", file.c_str(), why.c_str());
        return;
    }
    // Reached only after a successful write; a failed one keeps the counts in memory for the next
    // save to try again.
    if (saved_) saved_();
}

}  // namespace desktop
