/*
 * Runs the Java class org.seaside.test.Runner through the JavaSuite base and judges the native
 * bridge by the exit code and the printed text. The tests pick lines out of that text by prefix:
 * "call: " and "ticks: " for host calls, "native: " for what the native side reported. Whole lists
 * are compared, so a missing, extra or reordered line fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JavaSuite.h"

namespace {

using seaside::test::linesStartingWith;

class JvmBridgeTest : public seaside::test::JavaSuite<JvmBridgeTest> {
  public:
    static seaside::test::JavaOptions javaOptions() {
        seaside::test::JavaOptions options;
        options.classPath = HOST_TEST_CLASSES;
        options.libraryPath = HOST_TEST_LIBDIR;
        options.mainClass = "org.seaside.test.Runner";
        options.args = {HOST_TEST_LIBNAME};
        return options;
    }
};

TEST_F(JvmBridgeTest, JavaRunsTheNativeSideCleanly) {
    ASSERT_EQ(run().exitCode, 0) << run().out << run().err;
    // -Xcheck:jni reports calls made with an exception pending and local references piling up.
    EXPECT_EQ(run().err.find("WARNING"), std::string::npos) << run().err;
    EXPECT_EQ(run().err.find("FATAL"), std::string::npos) << run().err;
}

TEST_F(JvmBridgeTest, StaticMethodsAreCalledWithTheirArguments) {
    // The \{...} parts are hex code points in plain ASCII; the invalid byte 0xFF in the native
    // string has to arrive as fffd. Calls that the bridge skips must leave no line here.
    const std::vector<std::string> expected = {
        "ping() on main",
        "say(h\\{e9}llo \\{1f600}) on main",
        "say(bad \\{fffd} byte) on main",
        "mixed(a b,-7,true,2.5) on main",
        "isOk() on main",
        "isNot() on main",
        "boom() on main",
        "voidBoom() on main",
        "ping() on other",
    };
    EXPECT_EQ(linesStartingWith(run().out, "call: "), expected) << run().out << run().err;
    EXPECT_EQ(linesStartingWith(run().out, "ticks: "), std::vector<std::string>{"200"});
}

// A pending.* line is 0 when ExceptionCheck() found nothing at that step, so a bridge call may not
// leave an exception behind for the next one.
TEST_F(JvmBridgeTest, BoolResultsAndSkippedCallsLeaveNoPendingException) {
    const std::vector<std::string> expected = {
        "isOk=1",
        "isNot=0",
        "boom=0",
        "pending.boom=0",
        "pending.voidBoom=0",
        "pending.noClass=0",
        "bare.isOk=0",
        "pending.bare=0",
        "pending.wrongSignature=0",
        "voidAsBool=0",
        "pending.end=0",
    };
    EXPECT_EQ(linesStartingWith(run().out, "native: "), expected) << run().out << run().err;
}

}  // namespace
