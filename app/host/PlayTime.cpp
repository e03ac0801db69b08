/*
 * Turns a stream of page and event messages into seconds per local day and game. Each message or
 * pause first credits the time since the previous one to the game that was open, and only then
 * changes what is open, so that order matters. Days are plain numbers computed from local calendar
 * dates, which lets week sums and the dropping of old rows use simple arithmetic.
 */
#include "host/PlayTime.h"

#include <algorithm>
#include <cstdio>

namespace desktop {

namespace {

struct Named {
    const char* name;
    const char* game;  // nullptr: a screen between games
};
// The pages the game reports, and the level map's house events for the games without a page.
constexpr Named kPages[] = {{"changeClothesLayer", "dressup"},
                            {"Fruits_Test", "quiz"},
                            {"ZQMainLayer", nullptr},
                            {"ZQMarvoChooseLayer", nullptr}};
constexpr Named kHouses[] = {
    {"game_ChangeClothesLayer", "dressup"},   {"game_NatatoriumLayer", "swimming"},
    {"game_IcecreamLayer", "icecream"},       {"game_SpiderLayer", "spider"},
    {"game_SupermarketLayer", "supermarket"}, {"game_SandLayer", "beach"}};

// An unknown name and a page listed with a null game both come back as "", which the callers treat
// as no game.
template <size_t N>
std::string gameIn(const Named (&table)[N], const std::string& name) {
    for (const Named& n : table)
        if (name == n.name) return n.game ? n.game : "";
    return "";
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back.
long daysFromCivil(long y, unsigned m, unsigned d) {
    // Years are counted from March here, so the leap day falls at the end and January and February
    // belong to the year before. For 2027-01-04, y becomes 2026, era 5, yoe 26, doy 309 and doe
    // 9805, giving 730485 + 9805 - 719468 = 20822.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void civilFromDays(long z, long* y, unsigned* m, unsigned* d) {
    // Undoes daysFromCivil step by step: 20822 becomes 740290, then era 5, doe 9805, yoe 26, doy
    // 309 and mp 10, which is January 4; the last line adds the year back for January and
    // February.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = static_cast<long>(yoe) + era * 400 + (*m <= 2);
}

}  // namespace

const std::vector<PlayTime::Game>& PlayTime::games() {
    static const std::vector<Game> kGames = {
        {"dressup", "Dress-up"},   {"swimming", "Swimming pool"}, {"icecream", "Ice cream"},
        {"spider", "Spider"},      {"supermarket", "Shopping"},   {"beach", "Beach"},
        {"quiz", "Listening quiz"}};
    return kGames;
}

bool PlayTime::isGame(const std::string& key) {
    const auto& all = games();
    return std::any_of(all.begin(), all.end(), [&key](const Game& g) { return key == g.key; });
}

void PlayTime::message(const std::string& name, int kind, std::time_t t) {
    // Has to come before openGame_ changes, or the elapsed time would go to the game being entered
    // instead of the one being left. It also moves last_, so a message that arrives while paused
    // restarts counting from its own time.
    creditUpTo(t);
    counting_ = true;
    if (kind == 1) {
        openPage_ = name;
        openGame_ = gameIn(kPages, name);
        houseOpened_.clear();
    } else if (kind == 2) {
        // An end for a page that is not open (its start came before a restart) changes nothing.
        if (name != openPage_) return;
        openPage_.clear();
        // The house tapped while the page was open becomes the running game. If none was tapped
        // this is "", and nothing counts until another page opens a game.
        openGame_ = houseOpened_;
        houseOpened_.clear();
    } else if (kind == 0) {
        const std::string house = gameIn(kHouses, name);
        if (!house.empty()) houseOpened_ = house;
    }
}

void PlayTime::pause(std::time_t t) {
    creditUpTo(t);
    counting_ = false;
}

void PlayTime::resume(std::time_t t) {
    // Moves the starting point without crediting, so the time spent paused is lost on purpose.
    last_ = t;
    counting_ = true;
}

void PlayTime::creditUpTo(std::time_t t) {
    // last_ moves even when nothing is credited, so after the clock is set back counting goes on
    // from the new time.
    std::time_t from = last_;
    last_ = t;
    if (!counting_ || openGame_.empty() || t <= from) return;  // a clock set back counts nothing
    while (from < t) {
        // Splits the span at each local midnight: from 23:59:30 to 00:00:20 gives 30 seconds to
        // the first day and 20 to the next.
        const std::time_t until = std::min(t, nextDayStart(from));
        if (until <= from) break;  // a calendar the C library cannot step: count no further
        rows_[{dayOf(from), openGame_}] += static_cast<long>(until - from);
        from = until;
    }
}

long PlayTime::secondsOn(const std::string& game, std::time_t t) const {
    auto it = rows_.find({dayOf(t), game});
    return it == rows_.end() ? 0 : it->second;
}

long PlayTime::secondsOverWeek(const std::string& game, std::time_t t) const {
    const long today = dayOf(t);
    long sum = 0;
    // Both ends are included: with today 20822 the sum covers 20816 to 20822, and a day without a
    // row adds nothing.
    for (long day = today - kWeekDays + 1; day <= today; ++day) {
        auto it = rows_.find({day, game});
        if (it != rows_.end()) sum += it->second;
    }
    return sum;
}

void PlayTime::addRow(long day, const std::string& game, long seconds) {
    rows_[{day, game}] += seconds;
}

void PlayTime::dropOld(std::time_t t) {
    // The day of t is one of the days kept, so with 30 days and day 20822 the first one kept is
    // 20793.
    const long first = dayOf(t) - kDaysKept + 1;
    for (auto it = rows_.begin(); it != rows_.end();)
        it = it->first.first < first ? rows_.erase(it) : std::next(it);
}

long PlayTime::dayOf(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return daysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

std::time_t PlayTime::nextDayStart(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // mktime normalises a day past the month's end into the next month, and tm_isdst of -1 makes
    // it work out daylight saving for the new date. Adding 86400 seconds instead would miss
    // midnight on days of 23 or 25 hours.
    local.tm_mday += 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::string PlayTime::dayName(long day) {
    long y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(day, &y, &m, &d);
    char text[32];
    std::snprintf(text, sizeof text, "%04ld-%02u-%02u", y, m, d);
    return text;
}

bool PlayTime::parseDay(const std::string& text, long* day) {
    int y = 0, m = 0, d = 0, used = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) != 3 ||
        used != 10)
        return false;
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    const long n = daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    // daysFromCivil carries an overlong day into the next month, so "2027-02-30" comes back as
    // "2027-03-02" and differs. The comparison also rejects the spaces and signs that sscanf lets
    // through.
    if (dayName(n) != text) return false;  // 2027-02-30 and the like
    *day = n;
    return true;
}

}  // namespace desktop
