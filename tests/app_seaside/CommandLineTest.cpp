/*
 * Checks the command-line parser from both sides: a table of argument lists says which are
 * accepted and which are refused with a message, and one long accepted line is read back field by
 * field. Both tests go through a helper that puts the program name in front, so the lists hold
 * only what a user would type.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

struct Case {
    std::vector<const char*> args;
    bool ok;
};

// Takes the list by value because the program name goes in at index 0, where argv has it; an empty
// list so reaches the parser with a count of 1.
bool parse(std::vector<const char*> args, CommandLine* cl, std::string* error) {
    args.insert(args.begin(), "seaside");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), cl, error);
}

TEST(CommandLine, AcceptsTheDocumentedFormsAndRejectsTheRest) {
    const Case cases[] = {
        {{"play"}, true},
        {{"tour", "--out", "/tmp/x"}, true},
        {{"play", "--assets", "a", "--writable", "w", "--seed", "42"}, true},
        {{"tour", "--promo", "https://promo.example"}, true},
        {{"play", "--frames", "120", "--screenshot", "f.png"}, true},
        {{"--help"}, true},
        {{}, true},  // the usage
        {{"dance"}, false},
        {{"play", "--out", "d"}, false},            // tour only
        {{"tour", "--frames", "3"}, false},         // play only
        {{"play", "--journeys", "j.json"}, false},  // tour only
        {{"play", "--seed"}, false},                // missing value
        {{"play", "--seed", "-1"}, false},
        {{"play", "--seed", "12x"}, false},
        {{"play", "--seed", "4294967296"}, false},
        {{"play", "--promo", "ftp://x"}, false},
        {{"play", "--promo", "file:///etc"}, false},
        {{"play", "--bogus", "1"}, false},
        {{"play", "extra"}, false},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        std::string text;
        for (const char* a : c.args) text += std::string(a) + " ";
        EXPECT_EQ(parse(c.args, &cl, &error), c.ok) << text << error;
        // A refusal has to say why; for an accepted row the message is only printed on failure.
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << text;
        }
    }
}

TEST(CommandLine, KeepsTheValues) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(
        parse({"tour", "--assets", "/a", "--writable", "/w", "--promo", "http://h:1", "--seed",
               "4294967295", "--out", "/o", "--only", "start,,beach", "--journeys", "/j"},
              &cl, &error));
    EXPECT_EQ(cl.mode, CommandLine::Mode::Tour);
    EXPECT_EQ(cl.assets, "/a");
    EXPECT_EQ(cl.writable, "/w");
    EXPECT_EQ(cl.promo, "http://h:1");
    EXPECT_TRUE(cl.hasSeed);
    // The largest 32-bit value is kept whole; the table above refuses one more, 4294967296.
    EXPECT_EQ(cl.seed, 4294967295u);
    EXPECT_EQ(cl.out, "/o");
    // The empty item between the two commas is dropped, not kept as an empty name.
    EXPECT_EQ(cl.only, (std::vector<std::string>{"start", "beach"}));
    EXPECT_EQ(cl.journeys, "/j");
}

}  // namespace
