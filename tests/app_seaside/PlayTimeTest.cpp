// Play time from the game's page messages: what counts to which game, the end that never came,
// days, and the host's file read back whole or in part.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "host/PlayTime.h"
#include "host/PlayTimeFile.h"
#include "stage/base/Log.h"

namespace {

using desktop::PlayTime;
using desktop::PlayTimeFile;

// Local time on 2027-01-04 plus `day` days, so that the tests hold in any time zone.
std::time_t at(int day, int hour, int minute, int second = 0) {
    std::tm local{};
    local.tm_year = 2027 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 4 + day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

struct Message {
    const char* name;
    int kind;
    std::time_t t;
};

void play(PlayTime& p, const std::vector<Message>& messages) {
    for (const Message& m : messages) p.message(m.name, m.kind, m.t);
}

TEST(PlayTime, GamesCountBetweenTheirPagesAndHousesFromTheMapToTheNextPage) {
    PlayTime p;
    play(p, {{"ZQMainLayer", 1, at(0, 10, 0)},
             {"main_ClickMainBtn", 0, at(0, 10, 1)},
             {"ZQMarvoChooseLayer", 1, at(0, 10, 1)},
             {"game_NatatoriumLayer", 0, at(0, 10, 2)},
             {"ZQMarvoChooseLayer", 2, at(0, 10, 2)},   // the pool runs from here
             {"ZQMarvoChooseLayer", 1, at(0, 10, 12)},  // its home button: the map again
             {"game_ChangeClothesLayer", 0, at(0, 10, 13)},
             {"ZQMarvoChooseLayer", 2, at(0, 10, 13)},
             {"changeClothesLayer", 1, at(0, 10, 13, 30)},
             {"changeClothesLayer", 2, at(0, 10, 20)},
             {"ZQMarvoChooseLayer", 1, at(0, 10, 20)},
             {"ZQMarvoChooseLayer", 2, at(0, 10, 21)},  // home: no house was tapped
             {"ZQMainLayer", 1, at(0, 10, 21)},
             {"Fruits_Test", 1, at(0, 10, 22)},
             {"Fruits_Test", 2, at(0, 10, 25)},
             {"ZQMainLayer", 1, at(0, 10, 40)}});
    const std::time_t today = at(0, 12, 0);
    EXPECT_EQ(p.secondsOn("swimming", today), 600);
    EXPECT_EQ(p.secondsOn("dressup", today), 420);  // the loading screen's seconds included
    EXPECT_EQ(p.secondsOn("quiz", today), 180);
    for (const char* none : {"icecream", "spider", "supermarket", "beach"})
        EXPECT_EQ(p.secondsOn(none, today), 0) << none;
    long all = 0;
    for (const auto& row : p.rows()) all += row.second;
    EXPECT_EQ(all, 1200) << "the home screen and the map are no game";
}

TEST(PlayTime, AGameWithoutItsEndCountsOnlyUpToTheLastMessageSeen) {
    // The program killed in the dress-up game at 10:04 and started again at 15:00.
    PlayTime before;
    play(before, {{"changeClothesLayer", 1, at(0, 10, 0)}, {"some_event", 0, at(0, 10, 4)}});
    PlayTime after;
    PlayTimeFile::read(PlayTimeFile::write(before), &after, "test");
    play(after, {{"ZQMainLayer", 1, at(0, 15, 0)},
                 {"changeClothesLayer", 2, at(0, 15, 1)},  // an end from before the restart
                 {"ZQMainLayer", 1, at(0, 15, 30)}});
    EXPECT_EQ(after.secondsOn("dressup", at(0, 16, 0)), 240);

    // In the background nothing counts; a clock set back counts nothing either.
    PlayTime paused;
    play(paused, {{"Fruits_Test", 1, at(0, 9, 0)}});
    paused.pause(at(0, 9, 10));
    paused.resume(at(0, 11, 0));
    play(paused, {{"Fruits_Test", 2, at(0, 11, 5)}});
    play(paused, {{"Fruits_Test", 1, at(0, 12, 0)}, {"Fruits_Test", 2, at(0, 11, 0)}});
    EXPECT_EQ(paused.secondsOn("quiz", at(0, 12, 0)), 900);
}

TEST(PlayTime, MidnightSplitsTheTimeAndTheWeekIsTheLastSevenDays) {
    PlayTime p;
    play(p, {{"changeClothesLayer", 1, at(0, 23, 50)}, {"changeClothesLayer", 2, at(1, 0, 20)}});
    EXPECT_EQ(p.secondsOn("dressup", at(0, 12, 0)), 600);
    EXPECT_EQ(p.secondsOn("dressup", at(1, 12, 0)), 1200);
    p.addRow(PlayTime::dayOf(at(1 - 6, 12, 0)), "dressup", 60);  // six days before: this week
    p.addRow(PlayTime::dayOf(at(1 - 7, 12, 0)), "dressup", 50);  // seven days before: not
    EXPECT_EQ(p.secondsOverWeek("dressup", at(1, 8, 0)), 600 + 1200 + 60);

    p.addRow(PlayTime::dayOf(at(1 - 29, 12, 0)), "quiz", 5);
    p.addRow(PlayTime::dayOf(at(1 - 30, 12, 0)), "quiz", 7);
    p.dropOld(at(1, 8, 0));
    EXPECT_EQ(p.rows().size(), 5u);  // the 30th day back is gone
    EXPECT_EQ(p.rows().begin()->first.first, PlayTime::dayOf(at(1 - 29, 12, 0)));
}

TEST(PlayTimeFile, GoodRowsAreKeptAndBadOnesSkippedWithALogLine) {
    struct Case {
        const char* name;
        const char* text;
        long dressup;  // seconds read for 2027-01-04
        int skipped;
    };
    const Case cases[] = {
        {"whole", "# c\n2027-01-04\tdressup\t120\n2027-01-04\tquiz\t30\n", 120, 0},
        {"cut short", "2027-01-04\tdressup\t120\n2027-01-04\tquiz\t3", 120, 1},
        {"cut in a row", "2027-01-04\tdressup\t12", 0, 1},
        {"bad day", "2027-02-30\tdressup\t5\n2027-01-04\tdressup\t7\n", 7, 1},
        {"unknown game", "2027-01-04\tchess\t5\n", 0, 1},
        {"bad seconds", "2027-01-04\tdressup\t-5\n2027-01-04\tdressup\t9x\n", 0, 2},
        {"too long a day", "2027-01-04\tdressup\t999999\n", 0, 1},
        {"extra field", "2027-01-04\tdressup\t5\t6\n", 0, 1},
        {"binary", "\x01\x02\xff\n\n", 0, 1},
    };
    stage::Log::setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Log::clear();
        PlayTime p;
        EXPECT_EQ(PlayTimeFile::read(c.text, &p, "playtime.txt"), c.skipped);
        EXPECT_EQ(p.secondsOn("dressup", at(0, 12, 0)), c.dressup);
        EXPECT_EQ(stage::Log::contains("\"playtime.txt\" line"), c.skipped > 0);
    }
    PlayTime p;
    p.addRow(PlayTime::dayOf(at(0, 1, 0)), "beach", 61);
    p.addRow(PlayTime::dayOf(at(-40, 1, 0)), "spider", 62);
    PlayTime back;
    EXPECT_EQ(PlayTimeFile::read(PlayTimeFile::write(p), &back, "x"), 0);
    EXPECT_EQ(back.rows(), p.rows());
}

}  // namespace
