/*
 * Tests reading and writing of property lists, from the conversion of single values to whole
 * files. Files are written under a temporary asset root, loaded through Plist, and then read by
 * key or index; some tests parse text directly and get success back through a flag. Reads of
 * absent keys, or of the wrong kind of value, give empty results instead of failing. Problems with
 * a file show up in the shared log, which tests clear so that they match only messages from the
 * step being checked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "stage/base/Log.h"
#include "stage/io/DictionaryList.h"
#include "stage/io/FileUtils.h"
#include "stage/io/Plist.h"

using stage::Array;
using stage::Dictionary;
using stage::FileUtils;
using stage::Plist;
using stage::PlistValue;

namespace {

// Looks for the text anywhere in any line logged since the last clear, so a message left from an
// earlier step would count as a match.
bool loggedWith(const std::string& text) {
    for (const std::string& line : stage::Log::lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// Supplies the XML header and the plist element around the body. The body is not checked, so tests
// can also build broken documents with it.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
           "</plist>";
}

class PlistTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils::reset();
        FileUtils::getInstance()->setAssetRoot(dir_.path());
        stage::Log::clear();
    }
    void TearDown() override { FileUtils::reset(); }
    TempDir dir_;
};

}  // namespace

TEST(PlistValueTest, TextConversions) {
    struct Case {
        const char* text;
        int i;
        float f;
        bool b;
    };
    // The int is read from the leading digits, so "120.7" gives 120 and "1e3" gives 1, while the
    // float reads the exponent and gives 1000. As a bool, the rows that read false are "", "0" and
    // "false", compared as exact text: "00", "0.0" and "FALSE" are all true.
    const Case cases[] = {
        {"120.7", 120, 120.7f, true}, {"99.9", 99, 99.9f, true},  {"", 0, 0.0f, false},
        {"0", 0, 0.0f, false},        {"false", 0, 0.0f, false},  {"true", 0, 0.0f, true},
        {"1", 1, 1.0f, true},         {"-42", -42, -42.0f, true}, {"-0.5", 0, -0.5f, true},
        {"  7", 7, 7.0f, true},       {"+3", 3, 3.0f, true},      {"12abc", 12, 12.0f, true},
        {"abc", 0, 0.0f, true},       {"00", 0, 0.0f, true},      {"1e3", 1, 1000.0f, true},
        {"FALSE", 0, 0.0f, true},     {"0.0", 0, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const PlistValue v(c.text);
        EXPECT_EQ(v.stringValue(), c.text);
        EXPECT_EQ(v.intValue(), c.i);
        EXPECT_FLOAT_EQ(v.floatValue(), c.f);
        EXPECT_EQ(v.boolValue(), c.b);
    }
}

TEST(PlistValueTest, IntegerOverflowSaturates) {
    // Out-of-range integers stop at the nearest limit instead of wrapping. "-2147483648" is
    // INT_MIN itself and so still in range, while a float too large to represent becomes infinity.
    EXPECT_EQ(PlistValue("99999999999999999999").intValue(), INT_MAX);
    EXPECT_EQ(PlistValue("-99999999999999999999").intValue(), INT_MIN);
    EXPECT_EQ(PlistValue("-2147483648").intValue(), INT_MIN);
    EXPECT_TRUE(std::isinf(PlistValue("1e300").floatValue()));
}

TEST_F(PlistTest, ReadsLayoutEntriesWithEveryValueKind) {
    dir_.write("layout/sprites.plist", plist(R"(
<dict>
  <key>sprites</key>
  <array>
    <dict>
      <key>name</key><string>sun.png</string>
      <key>x</key><real>120.7</real>
      <key>y</key><integer>300</integer>
      <key>flipx</key><true/>
      <key>flipy</key><false/>
      <key>hidden</key><string>0</string>
      <key>scalex</key><string>1</string>
      <key>scaley</key><real>-1</real>
      <key>tag</key><string>12</string>
    </dict>
    <dict>
      <key>name</key><string> two words &amp; more </string>
      <key>hidden</key><string>false</string>
      <key>z</key><string></string>
    </dict>
  </array>
  <key>meta</key>
  <dict><key>inner</key><dict><key>deep</key><array><string>a</string><integer>5</integer></array></dict></dict>
</dict>)"));

    const Dictionary root = Plist::loadFile("layout/sprites.plist");
    // Keys come back in document order; sorted order would put meta first.
    ASSERT_EQ(root.allKeys(), (std::vector<std::string>{"sprites", "meta"}));
    const Array& sprites = root.arrayForKey("sprites");
    ASSERT_EQ(sprites.count(), 2u);

    const Dictionary& first = sprites.dictAt(0);
    EXPECT_EQ(first.stringForKey("name"), "sun.png");
    EXPECT_EQ(first.intForKey("x"), 120);
    EXPECT_FLOAT_EQ(first.floatForKey("x"), 120.7f);
    EXPECT_EQ(first.intForKey("y"), 300);
    EXPECT_TRUE(first.boolForKey("flipx"));
    EXPECT_FALSE(first.boolForKey("flipy"));
    // This value is the string "0" rather than a false element. Both read as false, because
    // conversion depends on the text and not on the tag.
    EXPECT_FALSE(first.boolForKey("hidden"));
    EXPECT_FLOAT_EQ(first.floatForKey("scalex"), 1.0f);
    EXPECT_FLOAT_EQ(first.floatForKey("scaley"), -1.0f);
    EXPECT_EQ(first.intForKey("tag"), 12);
    EXPECT_EQ(first.allKeys().front(), "name");

    // Absent keys read as empty text: 0, 0.0, false, "".
    EXPECT_FALSE(first.hasKey("z"));
    EXPECT_EQ(first.stringForKey("z"), "");
    EXPECT_EQ(first.intForKey("z"), 0);
    EXPECT_FLOAT_EQ(first.floatForKey("z"), 0.0f);
    EXPECT_FALSE(first.boolForKey("z"));
    EXPECT_TRUE(first.arrayForKey("z").empty());
    EXPECT_TRUE(first.dictForKey("z").empty());

    const Dictionary& second = sprites.dictAt(1);
    // Spaces at both ends of a string are kept, and the escaped ampersand is decoded.
    EXPECT_EQ(second.stringForKey("name"), " two words & more ");
    EXPECT_FALSE(second.boolForKey("hidden"));
    // A key with an empty string is present, yet converts just as an absent one does. Only hasKey
    // tells the two apart.
    EXPECT_TRUE(second.hasKey("z"));
    EXPECT_EQ(second.intForKey("z"), 0);
    EXPECT_FLOAT_EQ(second.floatForKey("scalex"), 0.0f);  // missing scale reads 0

    const Array& deep = root.dictForKey("meta").dictForKey("inner").arrayForKey("deep");
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(deep.stringAt(0), "a");
    EXPECT_EQ(deep.at(1).intValue(), 5);
    EXPECT_EQ(deep.at(7).stringValue(), "");  // out of range reads as empty text
    // A container read as text is empty, not its children.
    EXPECT_EQ(root.stringForKey("meta"), "");
    EXPECT_EQ(root.intForKey("sprites"), 0);
}

TEST_F(PlistTest, BrokenFilesGiveAnEmptyDictionaryAndNameTheFile) {
    // The header line takes 39 characters with its newline and the opening plist tag 21, so the
    // cut at 60 in the truncated case leaves exactly those, with the plist element never closed.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"notxml.plist", "this is not xml"},
        {"truncated.plist", plist("<dict><key>a</key><string>1</string>").substr(0, 60)},
        {"keynovalue.plist", plist("<dict><key>a</key><string>1</string><key>b</key></dict>")},
        {"valuenokey.plist", plist("<dict><string>1</string></dict>")},
        {"strayKey.plist", plist("<array><key>a</key></array>")},
        {"empty.plist", ""},
        {"norootvalue.plist", plist("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.write(c.name, c.text);
        stage::Log::clear();
        // Nothing read before the error is kept: keynovalue.plist holds a complete pair for "a"
        // ahead of the key without a value, and still gives an empty dictionary.
        EXPECT_TRUE(Plist::loadFile(c.name).empty());
        EXPECT_TRUE(loggedWith(c.name));
    }
}

TEST_F(PlistTest, MissingFileAndNonDictionaryRootAreLogged) {
    EXPECT_TRUE(Plist::loadFile("nowhere/missing.plist").empty());
    EXPECT_TRUE(loggedWith("nowhere/missing.plist"));

    dir_.write("list.plist", plist("<array><string>a</string><true/></array>"));
    stage::Log::clear();
    // loadFile needs a dictionary at the root. An array is sound XML but gives an empty result and
    // a log line, whereas loadValueFile hands back a root of either kind.
    EXPECT_TRUE(Plist::loadFile("list.plist").empty());
    EXPECT_TRUE(loggedWith("list.plist"));
    // The root array itself is still readable as a value.
    const PlistValue root = Plist::loadValueFile("list.plist");
    ASSERT_TRUE(root.isArray());
    EXPECT_EQ(root.arrayValue().stringAt(0), "a");
    EXPECT_TRUE(root.arrayValue().at(1).boolValue());
}

// Lists of entries read from files: each dictionary is visited with its place in the list;
// anything else is skipped with a log line naming the file and the place.
TEST_F(PlistTest, ForEachDictionaryVisitsTheDictionariesAndNamesTheRest) {
    bool ok = false;
    const PlistValue root =
        Plist::parse(plist("<array><dict><key>n</key><integer>1</integer></dict><string>x</string>"
                           "<dict><key>n</key><integer>3</integer></dict></array>"),
                     "places", &ok);
    // The rest of the test reads the parsed array, so a failed parse has to end it here.
    ASSERT_TRUE(ok);
    stage::Log::clear();
    // Pairs each visited place with its value of n. The place is the index in the whole array, so
    // the skipped string still takes up 1 and the second dictionary is reported at 2.
    std::vector<std::pair<size_t, int>> seen;
    const size_t visited = stage::forEachDictionary(
        root.arrayValue(), "places.plist", [&](const Dictionary& entry, size_t index) {
            seen.push_back({index, entry.intForKey("n")});
        });
    // The result counts the dictionaries visited, not the three entries in the list.
    EXPECT_EQ(visited, 2u);
    EXPECT_EQ(seen, (std::vector<std::pair<size_t, int>>{{0, 1}, {2, 3}}));
    EXPECT_TRUE(loggedWith("places.plist: entry 1 is not a dictionary"));
    EXPECT_FALSE(loggedWith("entry 3")) << "no entry past the end";
}

TEST_F(PlistTest, DeepNestingIsRefusedNotRecursedInto) {
    // The tags are balanced, so depth is the only reason to refuse the file. A reader that called
    // itself once for each of the 5000 levels could run out of stack.
    std::string body;
    for (int i = 0; i < 5000; ++i) body += "<array>";
    for (int i = 0; i < 5000; ++i) body += "</array>";
    dir_.write("deep.plist", plist(body));
    EXPECT_FALSE(Plist::loadValueFile("deep.plist").isArray());
    EXPECT_TRUE(loggedWith("deep.plist"));
}

TEST_F(PlistTest, SerialisedDictionaryReadsBackTheSame) {
    Dictionary inner;
    inner.setValue("w", "64");
    Array list;
    // These characters have meaning in XML, so the text survives the round trip only if the writer
    // escapes them and the reader decodes them.
    list.push_back("x<y & \"z\"");
    list.push_back(inner);
    Dictionary root;
    root.setValue("b", "2");
    root.setValue("a", list);
    root.setValue("b", "3");  // replacing keeps the key's place

    bool ok = false;
    const PlistValue back = Plist::parse(Plist::toXml(root), "roundtrip", &ok);
    ASSERT_TRUE(ok);
    const Dictionary& d = back.dictValue();
    // The order b, a shows two things: keys are not sorted on writing or reading, and setting b a
    // second time changed its value without moving it behind a.
    EXPECT_EQ(d.allKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.intForKey("b"), 3);
    EXPECT_EQ(d.arrayForKey("a").stringAt(0), "x<y & \"z\"");
    EXPECT_EQ(d.arrayForKey("a").dictAt(1).intForKey("w"), 64);

    // Removing a key also takes it out of the key order, and the list stored under the other key
    // stays whole.
    root.removeKey("b");
    EXPECT_EQ(root.allKeys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(root.arrayForKey("a").size(), 2u);
}
