// The seaside program and the ./seaside script as a newcomer meets them: what they say about a
// mistake, the status they leave, and a tour on this machine's own sound setup.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunCommand.h"

namespace {

const std::string kProgram = SEASIDE_BINARY_DIR "/app/seaside";
const std::string kScript = SEASIDE_SOURCE_DIR "/seaside";

struct Case {
    const char* what;
    std::string command;
    int status;
    const char* says;  // on stderr, or on stdout when the status is 0
};

TEST(Program, EveryMistakeSaysWhatIsWrongAndFailsWithTheUsage) {
    const Case cases[] = {
        {"help", kProgram + " --help", 0, "usage: seaside play"},
        {"help after a mode", kProgram + " tour --help", 0, "usage: seaside play"},
        {"no mode", kProgram, 0, "usage: seaside play"},
        {"bad option", kProgram + " play --bogus", 2, "unknown option '--bogus' for play"},
        {"tour option in play", kProgram + " play --out x", 2, "unknown option '--out' for play"},
        {"stray argument", kProgram + " play extra", 2, "unexpected argument 'extra'"},
        {"missing value", kProgram + " tour --seed", 2, "option '--seed' needs a value"},
        {"unknown mode", kProgram + " dance", 2, "unknown mode 'dance'"},
        {"script help", kScript + " --help", 0, "usage: ./seaside COMMAND"},
        {"script bare", kScript, 0, "usage: ./seaside COMMAND"},
        {"script from its folder", "cd " SEASIDE_SOURCE_DIR " && bash seaside help", 0,
         "usage: ./seaside COMMAND"},
        {"script command", kScript + " dance", 2, "unknown command 'dance'"},
        {"script test option", kScript + " test --bogus", 2, "unknown option '--bogus' for test"},
        {"script build option", kScript + " build --fast", 2, "build takes only --asan"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(dir, c.command);
        EXPECT_EQ(r.status, c.status) << r.err;
        const std::string& said = c.status == 0 ? r.out : r.err;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        if (c.status == 0) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find("usage: "), std::string::npos) << r.err;
        }
    }
}

TEST(Program, AMissingAssetFolderFailsBeforeAnythingRuns) {
    TempDir dir;
    for (const char* mode : {"play", "tour"}) {
        SCOPED_TRACE(mode);
        const Outcome r = run(
            dir, kProgram + " " + mode + " --assets /nonexistent --writable " + dir.file("data"));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "seaside: the asset folder /nonexistent does not exist; pass --assets with the "
                  "folder of a generated asset pack (the build makes build/assets)\n");
        EXPECT_FALSE(std::filesystem::exists(dir.file("data")));
    }
}

// With the machine's own audio setup (no dummy driver): where there is no sound card the
// engine says so once, and the sound library itself prints nothing.
TEST(Program, TheTourLeavesStderrToTheGame) {
    TempDir dir;
    const Outcome r = run(
        dir, "env -u SDL_AUDIODRIVER " + kProgram + " tour --only start --out " + dir.file("tour"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("screenshots and logs go to " + dir.file("tour")), std::string::npos)
        << r.out;
    EXPECT_EQ(r.err.find("ALSA"), std::string::npos) << r.err;
    const size_t off = r.err.find("no audio device; sound is off");
    if (off != std::string::npos) {
        EXPECT_EQ(r.err.find("no audio device", off + 1), std::string::npos) << r.err;
    }
}

// A display number no X server listens on here: its socket is absent.
std::string deadDisplay() {
    for (int n = 500;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return ":" + std::to_string(n);
}

// DISPLAY left over from a closed session: play notices nothing shows and walks the tour instead
// of running unseen until killed, and says that the tour has no use for a frame count.
TEST(Program, PlayWithADisplayNobodyAnswersRunsTheTour) {
    TempDir dir;
    // A session bus address of nowhere: with a DISPLAY and none, D-Bus forks a launcher from
    // the threaded program, which can hang in the sanitizers' allocator.
    const Outcome r =
        run(dir, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + deadDisplay() +
                     " DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent " + kProgram +
                     " play --frames 5 --writable " + dir.file("data"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no X server answers there"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("running the headless tour instead"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the tour ignores --frames and --screenshot"), std::string::npos);
}

// A program started in the background, killed when the test is done with it.
class Background {
  public:
    // Its stderr goes to `err`.
    Background(const std::vector<std::string>& argv, const std::string& err) {
        pid_ = fork();
        if (pid_ != 0) return;
        const int null = ::open("/dev/null", O_RDWR);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(errFile, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        _exit(127);
    }
    ~Background() { kill(); }
    pid_t pid() const { return pid_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

// Two programs on one writable folder would each write the settings whole from their own memory,
// the last undoing the other: the second says so and leaves, and once the first has gone (even
// killed) the folder is free again.
TEST(Program, ASecondProgramOnTheSameFolderSaysSoAndLeaves) {
    TempDir dir;
    const std::string data = dir.file("data");
    const std::string promo = "http://127.0.0.1:1";  // nothing answers there
    // On no screen at all, as in CI.
    const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
    const std::string firstErr = dir.file("first.txt");
    Background first({"/usr/bin/env", offscreen, kProgram, "play", "--writable", data, "--promo",
                      promo, "--frames", "1000000"},
                     firstErr);
    for (int i = 0; i < 2000 && dir.read("first.txt").find("seaside: playing") == std::string::npos;
         ++i)
        ::usleep(10000);
    ASSERT_NE(dir.read("first.txt").find("seaside: playing"), std::string::npos)
        << dir.read("first.txt");

    const std::string common = " --writable " + data + " --promo " + promo;
    for (const std::string& mode :
         {std::string("play --frames 1"), "tour --only start --out " + dir.file("t")}) {
        SCOPED_TRACE(mode);
        const Outcome r = run(dir, offscreen + " " + kProgram + " " + mode + common);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("seaside: another Seaside Words program (process " +
                             std::to_string(first.pid()) + ") is using the folder " + data),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("--writable DIR"), std::string::npos) << r.err;
    }
    first.kill();
    // (The tour: a window's GL driver leaves a leak report behind under the sanitizers.)
    const Outcome again = run(dir, kProgram + " tour --only start --out " + dir.file("t") + common);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err.find("another Seaside Words program"), std::string::npos) << again.err;
}

}  // namespace
