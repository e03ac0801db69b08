/*
 * Tests how FileUtils resolves names to full paths, reads file data and chooses the writable
 * folder, using real files in a temporary folder. FileUtils is a process-wide singleton, so the
 * fixture resets it before and after each test and points its asset root at the assets subfolder.
 * One file is placed beside that root, to tell paths that stay inside from paths that leave it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "stage/base/Log.h"
#include "stage/io/FileUtils.h"

using stage::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FileUtils::reset();
        files()->setAssetRoot(dir_.path() + "/assets/");
        // The length is given explicitly because the data contains a zero byte; built from the
        // literal alone, the string would stop after "ID3".
        dir_.write("assets/publicAudio/click.mp3", std::string("ID3\0\x01\xff", 6));
        dir_.write("secret.txt", "outside");
    }
    void TearDown() override { FileUtils::reset(); }
    static FileUtils* files() { return FileUtils::getInstance(); }
    TempDir dir_;
};

}  // namespace

TEST_F(FileUtilsTest, AssetPathsResolveUnderTheRoot) {
    EXPECT_EQ(files()->fullPathForFilename("publicAudio/click.mp3"),
              dir_.path() + "/assets/publicAudio/click.mp3");
    EXPECT_TRUE(files()->isFileExist("publicAudio/click.mp3"));
    EXPECT_FALSE(files()->isFileExist("publicAudio"));  // a folder is not a file
    EXPECT_FALSE(files()->isFileExist("publicAudio/none.mp3"));

    const std::vector<unsigned char> bytes = files()->getFileData("publicAudio/click.mp3");
    EXPECT_EQ(bytes, (std::vector<unsigned char>{'I', 'D', '3', 0, 1, 0xff}));

    // Absolute paths (e.g. into the writable folder) pass through unchanged.
    EXPECT_EQ(files()->fullPathForFilename(dir_.file("secret.txt")), dir_.file("secret.txt"));
    EXPECT_TRUE(files()->isFileExist(dir_.file("secret.txt")));
}

// A root given relative to the working folder: what one lookup resolves, the next reads as it is,
// wherever the working folder goes afterwards.
TEST_F(FileUtilsTest, ARelativeRootIsResolvedOnce) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // Read back from the system rather than taken from dir_, since a temporary folder reached
    // through a symbolic link can have a different spelling once it is the working folder.
    const std::string here = std::filesystem::current_path().string();
    files()->setAssetRoot("assets");
    // The working folder belongs to the whole process, so it is put back before any check. It also
    // makes the lookups below run from a different folder than the one where the root was set.
    std::filesystem::current_path(before);
    const std::string full = files()->fullPathForFilename("publicAudio/click.mp3");
    EXPECT_EQ(full, here + "/assets/publicAudio/click.mp3");
    EXPECT_TRUE(files()->isFileExist(full));
    EXPECT_EQ(files()->getFileData(full).size(), 6u);
    EXPECT_EQ(files()->getFileData("publicAudio/click.mp3").size(), 6u);
}

TEST_F(FileUtilsTest, RelativePathsCannotClimbOutOfTheRoot) {
    // What counts is where the path ends up, not whether it contains "..": going up from
    // publicAudio and back into it stays inside the root. The first three refused paths lead to
    // secret.txt, which exists, so they are not refused merely for a missing file.
    const struct {
        const char* path;
        bool allowed;
    } cases[] = {
        {"../secret.txt", false},
        {"publicAudio/../../secret.txt", false},
        {"./../secret.txt", false},
        {"..", false},
        {"publicAudio/../publicAudio/click.mp3", true},
        {"./publicAudio/click.mp3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A refused path resolves to "", does not exist and gives no data, so all three calls must
        // agree on each row.
        EXPECT_EQ(!files()->fullPathForFilename(c.path).empty(), c.allowed);
        EXPECT_EQ(files()->isFileExist(c.path), c.allowed);
        EXPECT_EQ(!files()->getFileData(c.path).empty(), c.allowed);
    }
    EXPECT_EQ(files()->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, MissingFileGivesNoDataAndALogLine) {
    stage::Log::clear();
    EXPECT_TRUE(files()->getFileData("publicImage/none.png").empty());
    bool named = false;
    for (const std::string& line : stage::Log::lines()) {
        named = named || line.find("publicImage/none.png") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

// Where saves go when the game names no folder: the XDG data folder, else under HOME; a
// relative value of either is not used.
TEST_F(FileUtilsTest, TheDefaultWritablePathFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate the text that getenv returned. After the
    // loop the old pointers serve only to tell whether each variable was set.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    const struct {
        const char* xdg;  // nullptr: unset
        std::string home;
        std::string expected;
    } cases[] = {
        {nullptr, dir_.file("home"), dir_.file("home/.local/share/seaside-words/")},
        {"relative/data", dir_.file("home/"), dir_.file("home/.local/share/seaside-words/")},
        {"", dir_.file("home"), dir_.file("home/.local/share/seaside-words/")},
        {dir_.path().c_str(), dir_.file("home"), dir_.file("seaside-words/")},
    };
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home.c_str(), 1);
        // A fresh instance is needed for each row, so that a folder worked out from the previous
        // environment is not reused.
        FileUtils::reset();
        // A mismatch here does not end the test, so the environment is still restored below.
        EXPECT_EQ(files()->getWritablePath(), c.expected) << (c.xdg ? c.xdg : "(no XDG)");
    }
    // A variable that was unset must be unset again, not set to empty text. The fixture's reset
    // does not touch the environment.
    if (savedXdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    files()->setWritablePath(dir_.file("data/nested"));
    const std::string writable = files()->getWritablePath();
    EXPECT_EQ(writable, dir_.file("data/nested/"));
    // An ofstream does not create folders, so this write works only if data/nested already exists.
    // The temporary stream closes at the end of the statement, before the check.
    std::ofstream(writable + "colthesFile.png") << "png";
    EXPECT_TRUE(files()->isFileExist(writable + "colthesFile.png"));
}
