// The ./seaside script's play path and scripts/setup's fast path, run from a copy of the two
// scripts in a clone whose build tools and game are stand-ins that note how they were called.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "RunCommand.h"

namespace fs = std::filesystem;

namespace {

class ScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = dir_.file("clone");
        for (const char* script : {"seaside", "scripts/setup"}) {
            fs::create_directories(fs::path(root_ + "/" + script).parent_path());
            fs::copy_file(std::string(SEASIDE_SOURCE_DIR "/") + script, root_ + "/" + script);
        }
        dir_.write("clone/build/CMakeCache.txt", "SEASIDE_TESTS:BOOL=OFF\n");
        // The game notes its process, its arguments and whether the build folder is free.
        tool("clone/build/app/seaside",
             "echo \"$$ $*\" >>\"$LOG/game\"\n"
             "flock -n \"${0%/app/seaside}/.seaside.lock\" true && echo free >>\"$LOG/game\"\n");
        // Notes the folder it was started in and its arguments, then leaves with NINJA_EXIT, or 0
        // when that is unset.
        tool("bin/ninja", "echo \"$PWD $*\" >>\"$LOG/ninja\"\nexit \"${NINJA_EXIT:-0}\"\n");
        // Reports any package as installed, so setup has nothing to install.
        tool("bin/dpkg-query",
             "echo \"$*\" >>\"$LOG/dpkg-query\"\nprintf 'install ok installed'\n");
        // A call to one of these leaves a line in log/unexpected and fails, so it shows even if
        // the script ignores the status.
        for (const char* never : {"bin/apt-get", "bin/sudo", "bin/cmake"})
            tool(never, "echo \"$0 $*\" >>\"$LOG/unexpected\"\nexit 1\n");
        dir_.write("dpkg/status", "Package: cmake\n");
        fs::create_directories(dir_.file("log"));
    }
    // The owner's execute permission is what lets the shell start the file by name from the PATH.
    void tool(const std::string& rel, const std::string& body) {
        dir_.write(rel, "#!/bin/sh\n" + body);
        fs::permissions(dir_.file(rel), fs::perms::owner_all);
    }
    // The stand-ins first on the PATH, dpkg's database of our own.
    std::string env() const {
        // Ends with a space so that a command, or one more setting such as NINJA_EXIT=1, can
        // follow directly. The folder names are not quoted, so they must hold no spaces.
        return "env PATH=" + dir_.file("bin") + ":\"$PATH\" DPKG_ADMINDIR=" + dir_.file("dpkg") +
               " LOG=" + dir_.file("log") + " SEASIDE_JOBS=3 ";
    }
    // The checks for an empty log count on a file that was never written reading as "".
    std::string log(const std::string& name) const { return dir_.read("log/" + name); }

    TempDir dir_;
    std::string root_;
};

TEST_F(ScriptTest, PlayBuildsTheGameAndThenBecomesIt) {
    // The inner shell writes its own process number and then execs the script, which keeps that
    // number. The game can report the same number only if the script execs it in turn instead of
    // starting a child.
    const Outcome r = run(dir_, env() + "sh -c 'echo $$ >" + dir_.file("pid") + "; exec " + root_ +
                                    "/seaside play --frames 1'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(log("ninja"), root_ + "/build -j 3 seaside assets\n");
    std::string pid = dir_.read("pid");
    // Drops the newline that echo wrote.
    pid.pop_back();
    // The same process, with nothing of the script's left open: the build folder is free.
    EXPECT_EQ(log("game"), pid + " play --assets " + root_ + "/build/assets --frames 1\nfree\n");
    EXPECT_EQ(log("unexpected"), "");
}

TEST_F(ScriptTest, PlayStartsNoGameWhenTheBuildFails) {
    const Outcome r = run(dir_, env() + "NINJA_EXIT=1 " + root_ + "/seaside play");
    EXPECT_NE(r.status, 0);
    // Shows that the build was reached, so the failure is not from an earlier step.
    EXPECT_NE(log("ninja"), "");
    EXPECT_EQ(log("game"), "");
}

TEST_F(ScriptTest, SetupAsksDpkgAgainWheneverThePackagesMayHaveChanged) {
    const std::string db = dir_.file("dpkg/status");
    const auto shiftDb = [db](std::chrono::seconds by) {
        fs::last_write_time(db, fs::last_write_time(db) + by);
    };
    struct Step {
        const char* what;
        const char* option;
        std::function<void()> change;
        bool asks;
    };
    // The steps share one clone and build on each other's stamps, so their order matters. The
    // database moves an hour forward and then two back, ending one hour older than when it was
    // rewritten: a check for "newer than the stamp" alone would miss that.
    const Step steps[] = {
        {"the first time", "", [] {}, true},
        {"nothing changed", "", [] {}, false},
        {"the test packages, the first time", "--tests", [] {}, true},
        {"each list keeps its own stamp", "", [] {}, false},
        {"the database rewritten", "", [&] { dir_.write("dpkg/status", "Package: g++\n"); }, true},
        {"nothing changed since", "", [] {}, false},
        {"the database newer", "", [&] { shiftDb(std::chrono::hours(1)); }, true},
        {"the database put back older", "", [&] { shiftDb(-std::chrono::hours(2)); }, true},
        {"a package added to the list", "",
         [&] {
             std::string text = dir_.read("clone/scripts/setup");
             // Replaces the 8 characters up to the end of "cmake", leaving its following space. If
             // the list no longer has such a line, find gives npos and replace throws.
             text.replace(text.find("\n  cmake "), 8, "\n  newpkg cmake ");
             dir_.write("clone/scripts/setup", text);
         },
         true},
        {"nothing changed at last", "", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Emptied before the run, so that what is in it afterwards comes from this step alone.
        dir_.write("log/dpkg-query", "");
        const Outcome r = run(dir_, env() + root_ + "/scripts/setup " + step.option);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(log("dpkg-query").empty(), !step.asks) << log("dpkg-query");
    }
    EXPECT_EQ(log("unexpected"), "");
}

}  // namespace
