// A file written whole: a kill or a full disk at any point leaves the old file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "FileFaults.h"
#include "TempDir.h"
#include "stage/io/WholeFile.h"

namespace {

struct WholeFileTest : ::testing::Test {
    TempDir dir;
    const std::string path = dir.file("photo.png");
    const std::string oldBytes = std::string(3000, 'o');
    const std::string newBytes = std::string(64 * 1024, 'n');
    void SetUp() override { ASSERT_TRUE(stage::writeWholeFile(path, oldBytes)); }
    bool unfinishedLeft() const { return std::filesystem::exists(stage::unfinishedFileFor(path)); }
};

TEST_F(WholeFileTest, ReplacesTheFileWithTheGivenModeAndLeavesNothingBeside) {
    ASSERT_TRUE(stage::writeWholeFile(path, newBytes, 0600));
    EXPECT_EQ(dir.read("photo.png"), newBytes);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(unfinishedLeft());
}

// The writer killed at the file's open and part way through: the old file stays whole, and the
// next write gets past the unfinished file the kill left.
TEST_F(WholeFileTest, AKillDuringTheWriteLeavesTheOldFileWhole) {
    for (rlim_t at : {rlim_t(0), rlim_t(1), rlim_t(4096), rlim_t(40000)}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(killedWhileWriting(at, [this] { stage::writeWholeFile(path, newBytes); }),
                  SIGXFSZ);
        EXPECT_EQ(dir.read("photo.png"), oldBytes);
    }
    ASSERT_TRUE(stage::writeWholeFile(path, newBytes));
    EXPECT_EQ(dir.read("photo.png"), newBytes);
}

TEST_F(WholeFileTest, AFullDiskFailsWithTheReasonAndKeepsTheOldFile) {
    std::string why;
    {
        DiskFullAfter full(newBytes.size() / 2);
        EXPECT_FALSE(stage::writeWholeFile(path, newBytes, 0644, &why));
    }
    EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
    EXPECT_EQ(dir.read("photo.png"), oldBytes);
    EXPECT_FALSE(unfinishedLeft());

    std::filesystem::create_symlink("/dev/full", stage::unfinishedFileFor(path));
    EXPECT_FALSE(stage::writeWholeFile(path, newBytes, 0644, &why));
    EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
    EXPECT_EQ(dir.read("photo.png"), oldBytes);
    EXPECT_FALSE(unfinishedLeft());

    EXPECT_FALSE(stage::writeWholeFile(dir.file("no/such/folder/photo.png"), newBytes, 0644, &why));
    EXPECT_NE(why.find("cannot create"), std::string::npos) << why;
}

}  // namespace
