/*
 * Runs the settings store against real files in a temporary folder. Tests set values, drop the
 * in-memory instance and read again, so what they check has come back from the file. The failure
 * tests plant a leftover temporary file or broken contents, take away write permission or cap how
 * much can be written, then check that the earlier settings are still whole. The instances, the
 * log and the saved hook are shared across the process, so the fixture resets the instances and
 * clears the log around tests, and the hook test removes its own hook.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FileFaults.h"
#include "TempDir.h"
#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"
#include "stage/io/UserDefault.h"

using stage::FileUtils;
using stage::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    // Instances left from an earlier test go first, and the writable path is set before a test
    // first asks for the settings, so they are looked up in this test's folder.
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
    // Fetches the instance on each call, since a pointer held across restart() would refer to the
    // dropped one.
    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Drops the in-memory copy: the next read comes from the file, as after a restart.
    static void restart() { UserDefault::reset(); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(dir_.file(rel)); }
    TempDir dir_;
};

}  // namespace

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage"), 0);
    // The 0 returned just before must not be remembered as a value, or this read would give 0
    // instead of 7.
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage", 7), 7);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset", -1.5f), -1.5f);
    EXPECT_TRUE(settings()->getBoolForKey("flag", true));
    EXPECT_EQ(settings()->getStringForKey("name", "none"), "none");
    EXPECT_FALSE(exists(UserDefault::kFileName));  // reading writes nothing
    EXPECT_FALSE(stage::Log::contains("UserDefault")) << "a first start is not an error";
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    settings()->setIntegerForKey("gameLanguage", 1);
    // The saved text needs enough digits: six significant ones would give -1234.57, off by 0.003,
    // while EXPECT_FLOAT_EQ allows about 0.0005 at this size.
    settings()->setFloatForKey("scrollviewOffset", -1234.567f);
    // 0.1 stored by way of a float would come back about 1.5e-9 too large and fail the double
    // comparison.
    settings()->setDoubleForKey("precise", 0.1);
    settings()->setBoolForKey("muted", true);
    settings()->setBoolForKey("shown", false);
    // Markup characters sit in the key as well as the value. An XML parser turns a raw CR LF into
    // a single LF, so the carriage return survives only if it is written escaped.
    settings()->setStringForKey("odd key <&>", "a \"quoted\" <value> & more\n\tline\r\nnext");
    settings()->setStringForKey("empty", "");
    settings()->setStringForKey("blank", "  ");
    settings()->setIntegerForKey("gameLanguage", 2);  // overwrite
    EXPECT_EQ(UserDefault::filePath(), dir_.file(UserDefault::kFileName));

    restart();
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage"), 2);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset"), -1234.567f);
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("precise"), 0.1);
    // Each default is the opposite of the stored value, so a lost key cannot pass as a saved one.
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
        // A kept copy is not replaced by a later one, so the previous round's must go for this
        // round's text to land under the plain .corrupt name.
        std::filesystem::remove(dir_.file(name + ".corrupt"));
        dir_.write(name, c.text);
        restart();
        stage::Log::clear();
        // The truncated text holds a readable 1 for this key; getting 5 shows that nothing is
        // salvaged from a broken file.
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
    // The last round of the loop used the empty text, so that is what the kept copy holds.
    EXPECT_EQ(dir_.read(name + ".corrupt"), "");
    dir_.write(name, "garbage");
    restart();
    EXPECT_EQ(settings()->getIntegerForKey("gameLanguage", 9), 9);
    EXPECT_EQ(dir_.read(name + ".corrupt"), "");
    EXPECT_EQ(dir_.read(name + ".corrupt.1"), "garbage");
}

namespace {

// Saved settings a failed save must leave exactly as they were.
void saveOldSettings() {
    UserDefault* old = UserDefault::getInstance();
    old->setFloatForKey("scrollviewOffset", -640.5f);
    old->setIntegerForKey("gameLanguage", 1);
    old->setStringForKey("note", std::string(200, 'o'));
}

void expectOldSettings() {
    UserDefault::reset();  // as after a restart
    UserDefault* s = UserDefault::getInstance();
    EXPECT_FLOAT_EQ(s->getFloatForKey("scrollviewOffset"), -640.5f);
    EXPECT_EQ(s->getIntegerForKey("gameLanguage"), 1);
    EXPECT_EQ(s->getStringForKey("note"), std::string(200, 'o'));
    // Only the failed saves set this key, so the default shows that none of them reached the file.
    EXPECT_EQ(s->getStringForKey("new", "absent"), "absent");
}

// The folder's write permission taken away; as root (who ignores it) also acting as nobody.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& dir) : dir_(dir) {
        std::filesystem::permissions(dir_,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        // Root's saved user id stays 0 after seteuid, which lets the destructor switch back. The
        // permissions are changed before this, while the process still has the right to do so.
        if (geteuid() == 0) wasRoot_ = seteuid(65534) == 0;
    }
    ~ReadOnlyFolder() {
        // Root comes back before the permissions are restored. If that fails, the run stops rather
        // than carry on as another user.
        if (wasRoot_ && seteuid(0) != 0) std::abort();
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

  private:
    std::string dir_;
    bool wasRoot_ = false;
};

}  // namespace

TEST_F(UserDefaultTest, AFolderThatCannotBeWrittenKeepsTheOldSettingsWhole) {
    saveOldSettings();
    {
        ReadOnlyFolder locked(dir_.path());
        stage::Log::clear();
        settings()->setFloatForKey("scrollviewOffset", -10.0f);
        settings()->setStringForKey("new", "value");
        EXPECT_FLOAT_EQ(settings()->getFloatForKey("scrollviewOffset"), -10.0f);  // still in use
        EXPECT_TRUE(stage::Log::contains(UserDefault::kFileName));
        EXPECT_FALSE(settings()->flush());
    }
    // The folder is writable again here, so the reset inside must discard the unsaved -10 and not
    // write it out.
    expectOldSettings();
}

TEST_F(UserDefaultTest, ADiskFullWhileWritingKeepsTheOldSettingsWhole) {
    saveOldSettings();
    const std::string before = dir_.read(UserDefault::kFileName);
    {
        // The new contents add 400 characters to the old ones, so a limit of half the old size is
        // hit part way through the write.
        DiskFullAfter full(before.size() / 2);
        stage::Log::clear();
        settings()->setStringForKey("new", std::string(400, 'n'));
        settings()->setFloatForKey("scrollviewOffset", -10.0f);
        EXPECT_TRUE(stage::Log::contains(UserDefault::kFileName));
        EXPECT_EQ(dir_.read(UserDefault::kFileName), before);
    }
    EXPECT_FALSE(exists(std::string(UserDefault::kFileName) + ".tmp"));
    expectOldSettings();
    // With room again, the next save writes everything that was set meanwhile.
    settings()->setStringForKey("new", "value");
    UserDefault::reset();
    EXPECT_EQ(settings()->getStringForKey("new"), "value");
}

TEST_F(UserDefaultTest, TheSavedHookRunsAfterEachWriteThatReachedTheFile) {
    int saves = 0;
    UserDefault::setSavedHook([&saves] { ++saves; });
    settings()->setIntegerForKey("a", 1);
    settings()->setIntegerForKey("b", 2);
    EXPECT_EQ(saves, 2);
    {
        ReadOnlyFolder locked(dir_.path());
        // This 3 stays in memory only, and the restart below drops it.
        settings()->setIntegerForKey("a", 3);
    }
    EXPECT_EQ(saves, 2);  // nothing new reached the file
    restart();            // the hook belongs to the platform and stays
    settings()->setIntegerForKey("c", 4);
    EXPECT_EQ(saves, 3);
    // The hook holds a reference to the local counter and outlives a reset, so it must be removed
    // before the test returns.
    UserDefault::setSavedHook(nullptr);
}
