#pragma once

#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

// Seconds of play per game and calendar day (local time), counted from the analytics messages
// the game sends the host. A game runs from its page start to its page end; the map's houses
// that have no page of their own run from the map's end to the next page start, named by the
// house event before it. Time counts only between messages (and pause and resume), so a game
// whose end never came (the program killed) counts up to the last message seen.
class PlayTime {
  public:
    struct Game {
        const char* key;    // in the file
        const char* label;  // on the grown-ups' page
    };
    // The games in the order the page lists them.
    static const std::vector<Game>& games();
    static constexpr int kDaysKept = 30;
    static constexpr int kWeekDays = 7;

    // One analytics message (kind 0 event, 1 page start, 2 page end) at wall time `t`.
    void message(const std::string& name, int kind, std::time_t t);
    // The program goes to the background or ends: time up to `t` counts, none after it until
    // resume(t).
    void pause(std::time_t t);
    void resume(std::time_t t);

    // Seconds of `game` on the day of `t`, and over the seven days that end with it.
    long secondsOn(const std::string& game, std::time_t t) const;
    long secondsOverWeek(const std::string& game, std::time_t t) const;

    // The local calendar day of `t` as a day number (days since 1970-01-01) and as
    // "YYYY-MM-DD", and back.
    static long dayOf(std::time_t t);
    static std::string dayName(long day);
    // False for anything but a valid "YYYY-MM-DD".
    static bool parseDay(const std::string& text, long* day);

    // Rows kept: (day, game key) -> seconds.
    using Rows = std::map<std::pair<long, std::string>, long>;
    const Rows& rows() const { return rows_; }
    // Adds a row read back from the file (unknown games and bad values are the reader's to skip).
    void addRow(long day, const std::string& game, long seconds);
    // Drops the days older than kDaysKept before the day of `t`.
    void dropOld(std::time_t t);
    static bool isGame(const std::string& key);

  private:
    void creditUpTo(std::time_t t);
    static std::time_t nextDayStart(std::time_t t);

    Rows rows_;
    std::string openPage_;
    std::string openGame_;     // the game counting now, "" when none
    std::string houseOpened_;  // the map's house tapped last, until the map ends
    std::time_t last_ = 0;
    bool counting_ = false;  // false before the first message and while paused
};

}  // namespace desktop
