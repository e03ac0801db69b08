/*
 * Tests the host calls made through callStaticVoid and callStaticBool, together with signature
 * parsing and the analytics log file. A call names a class, a method and a JVM-style signature;
 * the installed backend carries it out or skips it, and a skipped bool call answers false. Host
 * keeps the backend as process-wide state, so a test configures a RecordingHost or DesktopHost,
 * installs it, makes calls, and then inspects the results through its own shared_ptr.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stage/base/Singletons.h"
#include "stage/host/AnalyticsLog.h"
#include "stage/host/DesktopHost.h"
#include "stage/host/Host.h"
#include "stage/host/MethodSignature.h"
#include "stage/host/RecordingHost.h"
#include "stage/io/FileUtils.h"

using namespace stage::host;

namespace {

constexpr const char* kMain = "org/example/Main";
constexpr const char* kOther = "org/example/Other";

class HostTest : public ::testing::Test {
  protected:
    // An installed backend outlives the test body. Without this reset the next test could reach
    // handlers whose lambdas captured locals of the finished test by reference.
    void TearDown() override { stage::resetAllSingletons(); }
};

// Flattens a recorded call to one string so that a whole sequence compares in a single
// expectation. Arguments are joined by a bar, so "ZQMainLayer" and 1 give [ZQMainLayer|1], and no
// arguments give [].
std::string describe(const RecordingHost::Call& call) {
    std::string text = call.classPath + "." + call.method + call.signature + "[";
    for (size_t i = 0; i < call.args.size(); ++i) text += (i ? "|" : "") + call.args[i];
    return text + "]" + (call.skipped ? " skipped" : "");
}

std::vector<std::string> describeAll(const RecordingHost& host) {
    std::vector<std::string> out;
    for (auto& call : host.calls()) out.push_back(describe(call));
    return out;
}

TEST(MethodSignature, AcceptsOnlyTheTypesHostCallsPass) {
    struct Case {
        const char* signature;
        bool valid;
        char returnType;
        // One letter per parameter in declared order, with S for java.lang.String:
        // "(IZFLjava/lang/String;)Z" gives IZFS.
        const char* params;
    } const cases[] = {
        {"()V", true, 'V', ""},
        {"()Z", true, 'Z', ""},
        {"(Ljava/lang/String;I)V", true, 'V', "SI"},
        {"(IZFLjava/lang/String;)Z", true, 'Z', "IZFS"},
        {"()I", false, 0, ""},
        {"(J)V", false, 0, ""},
        {"(Ljava/lang/Object;)V", false, 0, ""},
        {"(Ljava/lang/String)V", false, 0, ""},
        {"([I)V", false, 0, ""},
        {"(I", false, 0, ""},
        {"()VV", false, 0, ""},
        {"V", false, 0, ""},
        {"", false, 0, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.signature);
        auto parsed = MethodSignature::parse(c.signature);
        EXPECT_EQ(parsed.valid(), c.valid);
        // A refused signature has nothing further to compare, so the 0 and "" in those rows are
        // not looked at.
        if (!c.valid) continue;
        EXPECT_EQ(parsed.returnType(), c.returnType);
        EXPECT_EQ(std::string(parsed.params().begin(), parsed.params().end()), c.params);
    }
    auto sig = MethodSignature::parse("(Ljava/lang/String;I)V");
    EXPECT_TRUE(sig.fits({std::string("a"), 1}, 'V'));
    EXPECT_FALSE(sig.fits({std::string("a"), 1}, 'Z'));
    EXPECT_FALSE(sig.fits({1, std::string("a")}, 'V'));
    EXPECT_FALSE(sig.fits({std::string("a")}, 'V'));
    EXPECT_FALSE(sig.fits({std::string("a"), true}, 'V'));
}

// Unscoped, so the enumerators can be passed where the signature declares I; kPageStart is
// recorded as 1.
enum Kind { kEvent = 0, kPageStart = 1 };

TEST_F(HostTest, RecordingHostRecordsEveryCallInOrderAndSkipsWhatItLacks) {
    auto host = std::make_shared<RecordingHost>();
    host->implement(kMain, "play");
    host->implement(kMain, "track");
    host->implement(kMain, "isOnline");
    host->setBoolAnswer(true);
    Host::useRecording(host);

    callStaticVoid(kMain, "play", "()V");
    callStaticVoid(kMain, "track", "(Ljava/lang/String;I)V", "ZQMainLayer", kPageStart);
    callStaticVoid(kMain, "missing", "()V");
    callStaticVoid(kOther, "play", "()V");  // implemented only on kMain
    callStaticVoid(kMain, "track", "(Ljava/lang/String;I)V", 5, kEvent);  // args do not fit
    // A null C string still fits a String parameter and is recorded as empty text, which gives
    // [|0] without the skipped mark.
    const char* none = nullptr;
    callStaticVoid(kMain, "track", "(Ljava/lang/String;I)V", none, 0);
    EXPECT_TRUE(callStaticBool(kMain, "isOnline", "()Z"));
    EXPECT_FALSE(callStaticBool(kMain, "isOffline", "()Z"));
    EXPECT_FALSE(callStaticBool(kMain, "play", "()V"));    // not a bool method
    // Methods are implemented by class and name, with no signature given, so this second form of
    // track is carried out too: false fits Z and the double 0.25 fits F. Its expected entry
    // therefore has no skipped mark.
    callStaticVoid(kMain, "track", "(ZF)V", false, 0.25);  // not fitting: Z F declared, not S I

    const std::vector<std::string> expected = {
        "org/example/Main.play()V[]",
        "org/example/Main.track(Ljava/lang/String;I)V[ZQMainLayer|1]",
        "org/example/Main.missing()V[] skipped",
        "org/example/Other.play()V[] skipped",
        "org/example/Main.track(Ljava/lang/String;I)V[5|0] skipped",
        "org/example/Main.track(Ljava/lang/String;I)V[|0]",
        "org/example/Main.isOnline()Z[]",
        "org/example/Main.isOffline()Z[] skipped",
        "org/example/Main.play()V[] skipped",
        "org/example/Main.track(ZF)V[false|0.25]",
    };
    EXPECT_EQ(describeAll(*host), expected);
    // The count leaves out skipped calls. Of three recorded play calls one was carried out, and of
    // four track calls three were.
    EXPECT_EQ(host->count("play"), 1u);
    EXPECT_EQ(host->count("track"), 3u);
    EXPECT_EQ(host->count("missing"), 0u);
}

TEST_F(HostTest, RecordingHostAnswersPerMethodAndReacts) {
    auto host = std::make_shared<RecordingHost>();
    host->implementAll();
    // An answer set for one method applies to that method alone; isReady below still gets the
    // default.
    host->setBoolAnswer(kMain, "isOnline", true);
    int reactions = 0;
    // The reaction runs before callStaticVoid returns, so the counter can be read right after the
    // call. The nested call must be recorded as well, while the outer one is still in progress.
    host->onCall(kMain, "ask", [&](const HostCall& call) {
        ++reactions;
        EXPECT_EQ(call.method, "ask");
        callStaticVoid(kMain, "answer", "()V");  // a reaction may call the host again
    });
    Host::useRecording(host);

    EXPECT_TRUE(callStaticBool(kMain, "isOnline", "()Z"));
    EXPECT_FALSE(callStaticBool(kMain, "isReady", "()Z"));  // default answer is false
    callStaticVoid(kMain, "ask", "()V");
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(host->count("answer"), 1u);
    host->clear();
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(HostTest, WithoutAHostEveryCallIsSkipped) {
    callStaticVoid(kMain, "play", "()V");
    EXPECT_FALSE(callStaticBool(kMain, "isOnline", "()Z"));

    auto host = std::make_shared<RecordingHost>();
    host->implementAll();
    host->setBoolAnswer(true);
    Host::useRecording(host);
    EXPECT_TRUE(callStaticBool(kMain, "isOnline", "()Z"));
    stage::resetAllSingletons();  // the reset between tests forgets the host
    EXPECT_EQ(Host::backend(), nullptr);
    EXPECT_FALSE(callStaticBool(kMain, "isOnline", "()Z"));
    // The test's own shared_ptr keeps the recording readable after the reset. It holds the one
    // call made while the host was installed, and none from before or after.
    EXPECT_EQ(host->calls().size(), 1u);
}

TEST_F(HostTest, DesktopHostDispatchesToItsAnswers) {
    auto host = std::make_shared<DesktopHost>();
    std::vector<std::string> seen;
    // Answers are registered by class, method and exact signature. They return a bool even for a
    // void method, where only the side effect on seen matters here.
    host->on(kMain, "say", "(Ljava/lang/String;)V", [&](const HostCall& call) {
        seen.push_back(argText(call.args.at(0)));
        return true;
    });
    host->on(kMain, "isOnline", "()Z", [](const HostCall&) { return true; });
    host->on(kMain, "isReady", "()Z", [](const HostCall&) { return false; });
    Host::useDesktop(host);

    callStaticVoid(kMain, "say", "(Ljava/lang/String;)V", "hello");
    callStaticVoid(kMain, "say", "(I)V", 3);                      // no answer for that signature
    callStaticVoid(kOther, "say", "(Ljava/lang/String;)V", "x");  // nor for that class
    // The signature is registered, but the int must stop the call before the answer runs;
    // otherwise "4" would also appear in seen.
    callStaticVoid(kMain, "say", "(Ljava/lang/String;)V", 4);     // args do not fit
    EXPECT_EQ(seen, std::vector<std::string>{"hello"});
    EXPECT_TRUE(callStaticBool(kMain, "isOnline", "()Z"));
    EXPECT_FALSE(callStaticBool(kMain, "isReady", "()Z"));
    EXPECT_FALSE(callStaticBool(kMain, "isThere", "()Z"));
    EXPECT_TRUE(host->handles(kMain, "isOnline", "()Z"));
    EXPECT_FALSE(host->handles(kMain, "isOnline", "()V"));
}

class AnalyticsLogTest : public HostTest {
  protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests do not share a log file.
        dir = ::testing::TempDir() + "analytics-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        stage::FileUtils::createDirectories(dir);
        // The log appends, and the temporary folder can survive from an earlier run, so old lines
        // would break the exact comparison. A failed removal is ignored because the file is
        // usually absent.
        std::remove((dir + "analytics.log").c_str());
        stage::FileUtils::getInstance()->setWritablePath(dir);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string dir;
};

TEST_F(AnalyticsLogTest, AppendsOneLinePerCallInTheWritableFolder) {
    AnalyticsLog log;
    EXPECT_EQ(log.path(), dir + "analytics.log");
    EXPECT_TRUE(log.append(
        HostCall{kMain, "sendEvent", "(Ljava/lang/String;I)V", {std::string("ZQMainLayer"), 1}}));
    EXPECT_TRUE(log.append(HostCall{
        kMain, "sendEvent", "(Ljava/lang/String;I)V", {std::string("two\nlines\tand tab"), 0}}));
    // A second writer appends to the same file rather than replacing it.
    EXPECT_TRUE(AnalyticsLog().append(HostCall{kMain, "ping", "()V", {}}));
    // Tabs separate fields and newlines separate calls, so either one inside an argument is
    // written as a space. The class and signature are left out, and a call without arguments is
    // just its method name.
    EXPECT_EQ(read(log.path()),
              "sendEvent\tZQMainLayer\t1\nsendEvent\ttwo lines and tab\t0\nping\n");
}

TEST_F(AnalyticsLogTest, UnwritableFileIsReportedNotFatal) {
    // The missing parent folder is not created by the log; append returns false and the caller
    // carries on.
    AnalyticsLog log(dir + "no-such-folder/analytics.log");
    EXPECT_FALSE(log.append(HostCall{kMain, "ping", "()V", {}}));
}

}  // namespace
