#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "host/PlayTime.h"

namespace desktop {

// The host's own play-time file beside the settings ("playtime.txt" in the writable folder): a
// row per game and day, "YYYY-MM-DD<tab>game<tab>seconds", the last PlayTime::kDaysKept days.
// It stays on this machine. A row that cannot be read (a file cut short, an edit by hand) is
// skipped with a log line; the rest is kept.
class PlayTimeFile {
  public:
    static constexpr const char* kFileName = "playtime.txt";
    // `saved` runs after each whole write (the browser copies the folder to its storage then).
    explicit PlayTimeFile(std::function<void()> saved = nullptr);
    void setSaved(std::function<void()> saved) { saved_ = std::move(saved); }

    // The counts, read from the file on first use (none when it is missing).
    PlayTime& counts();
    // Counts one analytics message at the wall clock's time and writes the file.
    void message(const std::string& name, int kind);
    void pause();
    void resume();

    std::string path() const;
    // Reads `text` as the file's rows into `into`; the number of lines skipped.
    static int read(const std::string& text, PlayTime* into, const std::string& where);
    static std::string write(const PlayTime& counts);

  private:
    void save();

    PlayTime counts_;
    bool loaded_ = false;
    std::function<void()> saved_;
};

}  // namespace desktop
