#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JavaSuite.h"

namespace {

using seaside::test::linesStartingWith;

// One JVM run for the suite: Java loads libseaside, launches, reports the end of the video
// from its own thread through the exported entry point, and prints what it saw.
class JvmStartupTest : public seaside::test::JavaSuite<JvmStartupTest> {
  public:
    static seaside::test::JavaOptions javaOptions() {
        seaside::test::JavaOptions options;
        options.classPath = SHELL_TEST_CLASSES;
        options.libraryPath = SHELL_TEST_LIBDIRS;
        options.mainClass = "org.seaside.shelltest.Runner";
        options.args = {SHELL_DRIVER_LIBNAME, SEASIDE_ASSET_ROOT,
                        std::string(SEASIDE_BINARY_DIR) + "/tests/game_shell/jvm-writable"};
        return options;
    }
};

TEST_F(JvmStartupTest, RunsCleanly) {
    ASSERT_EQ(run().exitCode, 0) << run().out << run().err;
    EXPECT_EQ(run().err.find("FATAL"), std::string::npos) << run().err;
}

TEST_F(JvmStartupTest, NoSceneUntilTheVideoEndsThenTheHomeScreenOnce) {
    const std::vector<std::string> before = {"scene=none", "videoPending=1", "isNetWorkOk=0",
                                             "pendingException=0"};
    const std::vector<std::string> after = {"scene=ZQMainLayer", "videoPending=0", "isNetWorkOk=0",
                                            "pendingException=0"};
    EXPECT_EQ(linesStartingWith(run().out, "before: "), before) << run().out << run().err;
    EXPECT_EQ(linesStartingWith(run().out, "after: "), after) << run().out << run().err;
    EXPECT_EQ(linesStartingWith(run().out, "again: "), after) << run().out << run().err;
}

TEST_F(JvmStartupTest, HostReceivesTheVideoRequestAndThePageStart) {
    std::vector<std::string> calls = linesStartingWith(run().out, "call: ");
    ASSERT_GE(calls.size(), 2u) << run().out << run().err;
    auto at = [&](const std::string& call) {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    };
    int page = at("sendMSG_UmengAnalytics(ZQMainLayer,1)");
    int video = at("sendMSG_PlayVedio()");
    EXPECT_GE(page, 0) << run().out;
    EXPECT_GE(video, 0) << run().out;
    // The home scene is built before the video is asked for.
    EXPECT_LT(page, video);
}

}  // namespace
