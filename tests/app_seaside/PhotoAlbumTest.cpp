// The desktop's photo album: whole copies named by time, newest first, in the user's pictures
// folder as XDG names it. Every test points it at a temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../stage_io/TempDir.h"
#include "host/PhotoAlbum.h"
#include "stage/base/Log.h"

namespace {

using desktop::PhotoAlbum;

// Sets (or, with nullopt, unsets) an environment variable for the test's life.
class EnvVar {
  public:
    // Remembers the old value first and then changes it, so the destructor can put the environment
    // back as it was.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // getenv returns a pointer into the environment, which a later setenv may invalidate, so
        // the text is copied into a string here.
        if (const char* was = std::getenv(name)) was_ = was;
        // An empty string sets the variable to nothing, while nullopt removes it; the two differ
        // for code that tests getenv for null. The tzset afterwards matters when the name is TZ:
        // without it libc may go on using the zone it read before.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
        ::tzset();
    }
    // Undoes the constructor, and rereads the zone so that later tests do not inherit UTC.
    ~EnvVar() {
        if (was_)
            ::setenv(name_, was_->c_str(), 1);
        else
            ::unsetenv(name_);
        ::tzset();
    }

  private:
    // The pointer alone is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Stays nullopt when the variable was not set before, which tells the destructor to unset it
    // rather than leave it empty.
    std::optional<std::string> was_;
};

// 2027-01-04 21:42:11 UTC.
constexpr std::time_t kWhen = 1799098931;

// Pins the zone to UTC for the length of a test, because photo names are written in local time:
// kWhen must come out as 21-42-11 on any machine.
struct PhotoAlbumTest : ::testing::Test {
    TempDir dir;
    EnvVar tz{"TZ", std::string("UTC")};
    std::string album() const { return dir.file("Pictures/Seaside Words"); }
    // Writes to the same source path on each call, so a second photo replaces the first one's
    // bytes just as the game does.
    std::string photo(const std::string& bytes) const {
        dir.write("colthesFile.png", bytes);
        return dir.file("colthesFile.png");
    }
};

// Adds two photos with the same second. The first takes the plain name and the next one gets " 2";
// there is no " 1".
TEST_F(PhotoAlbumTest, EachPhotoIsKeptWholeUnderItsTimeAndNeverOverwritten) {
    PhotoAlbum a(album());
    const std::string first = a.add(photo("first"), kWhen);
    EXPECT_EQ(first, album() + "/Seaside Words 2027-01-04 21-42-11.png");
    // The game overwrites its own file for the next photo; the album keeps both.
    const std::string second = a.add(photo("second"), kWhen);
    EXPECT_EQ(second, album() + "/Seaside Words 2027-01-04 21-42-11 2.png");
    EXPECT_EQ(dir.read("Pictures/Seaside Words/Seaside Words 2027-01-04 21-42-11.png"), "first");
    EXPECT_EQ(dir.read("Pictures/Seaside Words/Seaside Words 2027-01-04 21-42-11 2.png"), "second");
    // The copy is written under the final name plus .tmp, and that name must be gone once add
    // returns.
    EXPECT_FALSE(std::filesystem::exists(second + ".tmp"));
}

TEST_F(PhotoAlbumTest, NewestFirstByTimeThenByCopyAndOnlyTheAlbumsOwnFiles) {
    PhotoAlbum a(album());
    const std::string src = photo("png");
    std::vector<std::string> added;
    // The times are added out of order: added[0] is kWhen, added[1] is 40 days later and added[2]
    // is one second earlier, so listing in order of adding would fail.
    for (std::time_t when : {kWhen, kWhen + 3600 * 24 * 40, kWhen - 1})
        added.push_back(a.add(src, when));
    for (int i = 0; i < 10; ++i) added.push_back(a.add(src, kWhen));  // copies 2 .. 11
    // Three files that must not be listed: a foreign name, an unfinished copy, and a proper time
    // followed by something that is no copy number. The 2099 dates would put the last two at the
    // front if they were let in.
    dir.write("Pictures/Seaside Words/holiday.png", "x");
    dir.write("Pictures/Seaside Words/Seaside Words 2099-01-01 00-00-00.png.tmp", "x");
    dir.write("Pictures/Seaside Words/Seaside Words 2099-01-01 00-00-00 x.png", "x");

    const std::vector<std::string> listed = a.newestFirst();
    // Three photos at different times plus ten more copies of the first.
    ASSERT_EQ(listed.size(), 13u);
    EXPECT_EQ(listed[0], added[1]);                                               // 40 days later
    // Copies of one second are ordered by number, not as text, where 9 would beat 11. Indexes 1 to
    // 10 hold copies 11 down to 2, and the photo without a number comes after them as the oldest.
    EXPECT_EQ(listed[1], album() + "/Seaside Words 2027-01-04 21-42-11 11.png");  // not " 9"
    EXPECT_EQ(listed[10], album() + "/Seaside Words 2027-01-04 21-42-11 2.png");
    EXPECT_EQ(listed[11], added[0]);
    EXPECT_EQ(listed[12], added[2]);  // a second earlier
    // A folder that does not exist lists as empty instead of throwing.
    EXPECT_TRUE(PhotoAlbum(dir.file("nowhere")).newestFirst().empty());
}

TEST_F(PhotoAlbumTest, APhotoThatCannotBeReadOrKeptGivesNothingAndALogLine) {
    PhotoAlbum a(album());
    stage::Log::clear();
    EXPECT_EQ(a.add(dir.file("missing.png"), kWhen), "");
    EXPECT_TRUE(stage::Log::contains("PhotoAlbum"));

    // The disk fills up while the copy is written.
    std::filesystem::create_directories(album());
    const std::string name = album() + "/Seaside Words 2027-01-04 21-42-11.png";
    // Writing to /dev/full fails with ENOSPC. The link sits at the temporary name add is about to
    // use, so this step depends on that name being exactly the final one plus .tmp.
    std::filesystem::create_symlink("/dev/full", name + ".tmp");
    stage::Log::clear();
    EXPECT_EQ(a.add(photo("png"), kWhen), "");
    EXPECT_TRUE(stage::Log::contains("No space left on device"));
    // A failed copy must leave nothing under the final name, or the album would show a broken
    // picture.
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_TRUE(a.newestFirst().empty());

    // A file where the album's folder should be.
    dir.write("blocked", "x");
    stage::Log::clear();
    // The parent of this album is a plain file, so its folder cannot be created.
    EXPECT_EQ(PhotoAlbum(dir.file("blocked/Seaside Words")).add(photo("png"), kWhen), "");
    EXPECT_TRUE(stage::Log::contains("PhotoAlbum"));
}

// Where the album lives, from the user's XDG folder settings.
TEST_F(PhotoAlbumTest, TheDesktopFolderIsTheUsersPicturesFolderAsXdgNamesIt) {
    const std::string home = dir.file("home");
    const std::string config = dir.file("config");
    struct Case {
        const char* what;
        std::optional<std::string> configHome;  // XDG_CONFIG_HOME
        const char* file;                       // under ~/.config or XDG_CONFIG_HOME; null: none
        std::string expected;                   // before "/Seaside Words"
    };
    // The file texts are C++ literals of shell-style lines. In the escaped case the file holds
    // /media/photos/My \"Pics\"/ between its quotes; the backslashes and the last slash go,
    // leaving /media/photos/My "Pics". Values that cannot be used fall back to Pictures under the
    // home folder.
    const Case cases[] = {
        {"no settings file", std::nullopt, nullptr, home + "/Pictures"},
        {"$HOME relative", std::nullopt,
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home + "/Bilder"},
        {"absolute, escaped, trailing slash", std::nullopt,
         "  XDG_PICTURES_DIR=\"/media/photos/My \\\"Pics\\\"/\"\n", "/media/photos/My \"Pics\""},
        {"commented out", std::nullopt, "#XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Pictures"},
        {"the home folder itself means none", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n",
         home + "/Pictures"},
        {"not $HOME nor absolute", std::nullopt, "XDG_PICTURES_DIR=\"Bilder\"\n",
         home + "/Pictures"},
        {"$HOMEX is not $HOME", std::nullopt, "XDG_PICTURES_DIR=\"$HOMEX/a\"\n",
         home + "/Pictures"},
        {"XDG_CONFIG_HOME's file", config, "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", home + "/Fotos"},
    };
    EnvVar homeVar("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are emptied so that a settings file from the case before cannot answer for
        // this one.
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(config);
        // Lives for one round of the loop, so the caller's own XDG_CONFIG_HOME never reaches a
        // case that expects it unset.
        EnvVar configVar("XDG_CONFIG_HOME", c.configHome);
        if (c.file)
            dir.write(c.configHome ? "config/user-dirs.dirs" : "home/.config/user-dirs.dirs",
                      c.file);
        EXPECT_EQ(PhotoAlbum::desktopFolder(), c.expected + "/Seaside Words");
    }
}

}  // namespace
