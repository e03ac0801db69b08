#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

using stage::FileUtils;
using stage::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils::reset();
        UserDefault::reset();
        FileUtils::getInstance()->setWritablePath(dir_.path());
        stage::Log::clear();
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::reset();
    }
    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Drops the in-memory copy: the next read comes from the file, as after a restart.
    static void restart() { UserDefault::reset(); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(dir_.file(rel)); }
    TempDir dir_;
};

}  // namespace

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage", 7), 7);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset", -1.5f), -1.5f);
    EXPECT_TRUE(settings()->getBoolForKey("flag", true));
    EXPECT_EQ(settings()->getStringForKey("name", "none"), "none");
    EXPECT_FALSE(exists(UserDefault::kFileName));  // reading writes nothing
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    settings()->setIntegerForKey("gameLanguage", 1);
    settings()->setFloatForKey("scrollviewOffset", -1234.567f);
    settings()->setDoubleForKey("precise", 0.1);
    settings()->setBoolForKey("muted", true);
    settings()->setBoolForKey("shown", false);
    settings()->setStringForKey("odd key <&>", "a \"quoted\" <value> & more\n\tline\r\nnext");
    settings()->setStringForKey("empty", "");
    settings()->setStringForKey("blank", "  ");
    settings()->setIntegerForKey("gameLanguage", 2);  // overwrite
    EXPECT_EQ(UserDefault::filePath(), dir_.file(UserDefault::kFileName));

    restart();
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage"), 2);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset"), -1234.567f);
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("precise"), 0.1);
    EXPECT_TRUE(settings()->getBoolForKey("muted", false));
    EXPECT_FALSE(settings()->getBoolForKey("shown", true));
    EXPECT_EQ(settings()->getStringForKey("odd key <&>"),
              "a \"quoted\" <value> & more\n\tline\r\nnext");
    EXPECT_EQ(settings()->getStringForKey("empty", "default"), "");  // present, so not the default
    EXPECT_EQ(settings()->getStringForKey("blank"), "  ");
    EXPECT_FALSE(exists(std::string(UserDefault::kFileName) + ".tmp"));
}

TEST_F(UserDefaultTest, AnInterruptedWriteLeavesTheOldValue) {
    settings()->setFloatForKey("scrollviewOffset", -300.0f);
    restart();
    // A crash after writing the temporary file but before the rename leaves it behind.
    dir_.write(std::string(UserDefault::kFileName) + ".tmp", "<userDefaultRoot><entry key=\"scr");
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset"), -300.0f);
    EXPECT_FALSE(exists(std::string(UserDefault::kFileName) + ".tmp"));
    settings()->setFloatForKey("scrollviewOffset", -10.0f);
    restart();
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset"), -10.0f);
}

TEST_F(UserDefaultTest, ACorruptFileIsKeptAsideAndDefaultsAreRead) {
    const std::string name = UserDefault::kFileName;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"gameLanguage\">1</en"},
        {"foreign", "<?xml version=\"1.0\"?><html><body/></html>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir_.file(name + ".corrupt"));
        dir_.write(name, c.text);
        restart();
        stage::Log::clear();
        EXPECT_EQ(settings()->getIntegerForKey("gameLanguage", 5), 5);
        EXPECT_EQ(dir_.read(name + ".corrupt"), c.text);
        bool named = false;
        for (const std::string& line : stage::Log::lines()) {
            named = named || line.find(name) != std::string::npos;
        }
        EXPECT_TRUE(named);
    }

    // Saving afterwards writes a fresh file and leaves the kept copy alone; a second broken file
    // does not replace the first kept one.
    settings()->setIntegerForKey("gameLanguage", 1);
    EXPECT_EQ(dir_.read(name + ".corrupt"), "");
    dir_.write(name, "garbage");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage", 9), 9);
    EXPECT_EQ(dir_.read(name + ".corrupt"), "");
    EXPECT_EQ(dir_.read(name + ".corrupt.1"), "garbage");
}
