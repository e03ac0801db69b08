// Program start: from starting `seaside play` to its first frame on the screen (window, sound,
// launch and the first frame drawn and presented), as a share of the 1/60-s budget and in
// milliseconds. Where there is no display, SDL's offscreen driver stands in for the window.
// Runs threaded and on one rasteriser thread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FrameBench.h"
#include "support/RasterThreads.h"

extern char** environ;

namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool haveDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

// One run of `seaside play --frames 1`: seconds to the first presented frame and to the exit;
// false when the program did not report its frame.
bool startOnce(const std::string& writable, double* firstFrame, double* exited) {
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string assets = SEASIDE_ASSET_ROOT;
    // The promotion board asks a server that is not there: the request fails and is skipped.
    std::vector<std::string> args = {
        SEASIDE_PROGRAM, "play",       "--frames", "1",       "--assets",
        assets,          "--writable", writable,   "--promo", "http://127.0.0.1:9"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const double start = monotonicSeconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SEASIDE_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    *exited = monotonicSeconds() - start;
    const std::string mark = "first frame presented at ";
    const size_t at = text.find(mark);
    if (at == std::string::npos) return false;
    *firstFrame = std::strtod(text.c_str() + at + mark.size(), nullptr) - start;
    return true;
}

void BM_ProgramStart(benchmark::State& state) {
    ::setenv("SEASIDE_REPORT_FIRST_FRAME", "1", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!haveDisplay()) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::string writable = bench::makeTempDir("seaside-bench-start");
    double firstTotal = 0, exitTotal = 0;
    for (auto _ : state) {
        double first = 0, exited = 0;
        if (!startOnce(writable, &first, &exited)) {
            state.SkipWithError("seaside play reported no first frame");
            break;
        }
        state.SetIterationTime(first);
        firstTotal += first;
        exitTotal += exited;
    }
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
    const double runs = static_cast<double>(state.iterations());
    if (runs <= 0) return;
    const double firstMs = firstTotal * 1000.0 / runs;
    state.counters["first_frame_ms"] = firstMs;
    state.counters["budget_share"] = firstMs / bench::kFrameBudgetMs;
    state.counters["exit_ms"] = exitTotal * 1000.0 / runs;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = std::string("BM_ProgramStart/") +
                             (haveDisplay() ? "window" : "offscreen") + "/" +
                             bench::rasterThreadsName();
    benchmark::RegisterBenchmark(name.c_str(), BM_ProgramStart)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    return bench::runThreadedThenOneThread(argc, argv);
}
