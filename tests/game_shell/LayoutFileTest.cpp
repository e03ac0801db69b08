// Layout files: PersonalApi::creatSpriteByPlistNew and the word boards, over small fixture files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PersonalApi.h"
#include "ShellFixtures.h"
#include "harness/Scenario.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"

namespace {

// One entry dictionary from key/value pairs written as plist XML.
std::string entry(const std::string& body) {
    return "<dict>" + body + "</dict>";
}
// The value must already be a wrapped plist element and nothing is escaped, so key("tag",
// str("7")) gives <key>tag</key><string>7</string>.
std::string key(const std::string& k, const std::string& value) {
    return "<key>" + k + "</key>" + value;
}
std::string str(const std::string& s) {
    return "<string>" + s + "</string>";
}
// Entries without scalex and scaley load at scale 0, so nearly every fixture entry needs this
// pair. One is an integer and the other a real, so both number types are read.
const std::string kVisible =
    key("scalex", "<integer>1</integer>") + key("scaley", "<real>1</real>");

struct Case {
    const char* what;
    std::vector<std::string> entries;  // of the list "sprites"
    // write() stores its list under "sprites", so any other value here makes the loader look for a
    // list the file does not have.
    const char* listKey;
    // Counts list entries, not sprites: the malformed case expects 3 although only one child is
    // added.
    int returned;
    // An ASSERT that fails in here leaves only this lambda, so the loop still goes on to the
    // remaining cases.
    std::function<void(stage::Node& parent)> check;
};

class LayoutFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three cells of 16 by 16 share one 48 by 16 texture and are registered under the names
        // the entries use. The cell size also fixes the expected centre of a word board.
        texture_ = shelltest::addCellFrames({"lf1.png", "lf2.png", "lfword.png"}, 16, "layout");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its frames.
        ASSERT_NE(texture_, nullptr);
    }

    std::string write(const std::vector<std::string>& entries, const std::string& name) {
        std::string xml = "<plist version=\"1.0\"><dict><key>sprites</key><array>";
        for (const auto& e : entries) xml += e;
        xml += "</array></dict></plist>\n";
        const std::string path = s_.writablePath() + name + ".plist";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(path) << xml;
        return path;
    }

    // Declared before the texture, so it is destroyed after it. It also supplies the writable
    // directory the fixture files go to.
    harness::Scenario s_;
    stage::Ptr<stage::Texture2D> texture_;
};

TEST_F(LayoutFile, EntriesBecomeSprites) {
    const std::vector<Case> cases = {
        {"a hidden entry with a tag is found by its tag and can be shown",
         {entry(key("name", str("lf1.png")) + key("hidden", "<true/>") + key("tag", str("7")) +
                kVisible)},
         "sprites",
         1,
         [](stage::Node& parent) {
             stage::Node* sprite = parent.getChildByTag(7);
             ASSERT_NE(sprite, nullptr);
             // Hiding only clears the visible flag; the sprite remains a child, which is why the
             // lookup by tag succeeds.
             EXPECT_FALSE(sprite->isVisible());
         }},
        {"tag 0 is no tag",
         {entry(key("name", str("lf1.png")) + key("tag", "<integer>0</integer>") + kVisible)},
         "sprites",
         1,
         [](stage::Node& parent) {
             EXPECT_EQ(parent.getChildrenCount(), 1u);
             // The child count of 1 proves the sprite was added, so a null result here means that
             // tag 0 was not set, not that the entry was lost.
             EXPECT_EQ(parent.getChildByTag(0), nullptr);
             EXPECT_TRUE(parent.getChildren()[0]->isVisible());
         }},
        {"scaley -1 turns the picture upside down, flipy stays off",
         {entry(key("name", str("lf1.png")) + key("scalex", str("1")) +
                key("scaley", "<real>-1</real>") + key("tag", str("3")))},
         "sprites",
         1,
         [](stage::Node& parent) {
             stage::Node* sprite = parent.getChildByTag(3);
             ASSERT_NE(sprite, nullptr);
             // The sign stays in the scale itself and is not turned into a flip flag.
             EXPECT_FLOAT_EQ(sprite->getScaleY(), -1);
             EXPECT_FALSE(sprite->isFlipY());
         }},
        {"x written as 99.9 is placed at 99; flipx and flipy each from their own key",
         {entry(key("name", str("lf2.png")) + key("x", "<real>99.9</real>") +
                key("y", "<integer>40</integer>") + key("flipx", "<true/>") + key("tag", str("4")) +
                kVisible),
          entry(key("name", str("lf2.png")) + key("flipy", "<true/>") + key("tag", str("6")) +
                kVisible)},
         "sprites",
         2,
         [](stage::Node& parent) {
             stage::Node* mirrored = parent.getChildByTag(4);
             stage::Node* upsideDown = parent.getChildByTag(6);
             ASSERT_NE(mirrored, nullptr);
             ASSERT_NE(upsideDown, nullptr);
             // The fraction is cut off, not rounded: rounding 99.9 would give 100.
             EXPECT_EQ(mirrored->getPosition(), stage::Vec2(99, 40));
             EXPECT_TRUE(mirrored->isFlipX());
             EXPECT_FALSE(mirrored->isFlipY());
             EXPECT_FALSE(upsideDown->isFlipX());
             EXPECT_TRUE(upsideDown->isFlipY());
         }},
        {"no scalex or scaley gives scale 0",
         {entry(key("name", str("lf1.png")) + key("tag", str("5")))},
         "sprites",
         1,
         [](stage::Node& parent) {
             stage::Node* sprite = parent.getChildByTag(5);
             ASSERT_NE(sprite, nullptr);
             // The entry still yields a child and counts towards the result; it merely has no size
             // until something sets a scale.
             EXPECT_EQ(sprite->getScaleX(), 0);
             EXPECT_EQ(sprite->getScaleY(), 0);
         }},
        {"an absent list key gives 0 and adds nothing",
         {entry(key("name", str("lf1.png")) + kVisible)},
         "boards",
         0,
         [](stage::Node& parent) { EXPECT_EQ(parent.getChildrenCount(), 0u); }},
        {"equal z keeps file order, lower z first",
         {entry(key("name", str("lf1.png")) + key("z", str("5")) + key("tag", str("1")) + kVisible),
          entry(key("name", str("lf1.png")) + key("z", str("5")) + key("tag", str("2")) + kVisible),
          entry(key("name", str("lf2.png")) + key("z", str("-1")) + key("tag", str("3")) +
                kVisible)},
         "sprites",
         3,
         [](stage::Node& parent) {
             std::vector<int> order;
             for (const auto& child : parent.getChildren()) order.push_back(child->getTag());
             // In the file the tags run 1, 2, 3 with z 5, 5, -1. The third moves to the front and
             // the two equal ones keep their order.
             EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
         }},
        {"malformed entries are skipped with a log line and still counted",
         {str("not a dictionary"), entry(key("name", str("missing.png")) + kVisible),
          entry(key("name", str("lf2.png")) + key("tag", str("9")) + kVisible)},
         "sprites",
         3,
         [](stage::Node& parent) {
             EXPECT_EQ(parent.getChildrenCount(), 1u);
             EXPECT_NE(parent.getChildByTag(9), nullptr);
             // Entries are numbered from 0 in the log. The bad first and second entries do not
             // stop the third from loading.
             EXPECT_TRUE(stage::Log::contains("entry 0 is not a dictionary"));
             EXPECT_TRUE(stage::Log::contains("\"missing.png\" is not loaded"));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a log line from an earlier case could satisfy the log checks of a later
        // one.
        stage::Log::clear();
        auto parent = stage::Node::create();
        // The counter gives each case a file of its own: case0.plist, case1.plist and so on.
        const std::string file = write(c.entries, "case" + std::to_string(n++));
        EXPECT_EQ(PersonalApi::creatSpriteByPlistNew(file, c.listKey, parent.get()), c.returned);
        c.check(*parent);
    }
}

TEST_F(LayoutFile, MissingFileAddsNothing) {
    auto parent = stage::Node::create();
    // A file that cannot be found gives the same result as an absent list key: 0 and an untouched
    // parent.
    EXPECT_EQ(PersonalApi::creatSpriteByPlistNew(s_.writablePath() + "none.plist", "sprites",
                                                 parent.get()),
              0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(LayoutFile, WordBoardCarriesItsWordAtTheCentre) {
    auto parent = stage::Node::create();
    const std::string file =
        write({entry(key("name", str("lf1.png")) + key("wordName", str("lfword.png")) +
                     key("tag", str("12")) + key("hidden", str("1")) + kVisible)},
              "boards");
    // The general loader ignores "wordName".
    PersonalApi::creatSpriteByPlistNew(file, "sprites", parent.get());
    ASSERT_NE(parent->getChildByTag(12), nullptr);
    EXPECT_EQ(parent->getChildByTag(12)->getChildrenCount(), 0u);

    // A fresh parent is needed because the general loader has already put a child with tag 12 on
    // the old one, and the lookup below could find that instead.
    parent = stage::Node::create();
    EXPECT_EQ(PersonalApi::creatWordBoardsByPlist(file, "sprites", parent.get()), 1);
    stage::Node* board = parent->getChildByTag(12);
    ASSERT_NE(board, nullptr);
    // Here "hidden" is the string "1", while the table above uses a true element; both hide the
    // sprite.
    EXPECT_FALSE(board->isVisible());
    stage::Node* word = board->getChildByTag(1);
    ASSERT_NE(word, nullptr);
    // Half of the 16 by 16 board frame. The word is a child of the board, so its position is in
    // the board's own space, and it carries tag 1.
    EXPECT_EQ(word->getPosition(), stage::Vec2(8, 8));
}

}  // namespace
