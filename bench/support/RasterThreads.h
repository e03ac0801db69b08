// Benchmarks measured twice in one run: with llvmpipe's rasteriser threads as the machine gives
// them, then with one thread (LP_NUM_THREADS=1, the closest a desktop comes to a small phone
// GPU). The driver reads the thread count when it starts, so the one-thread pass is this program
// run again with the variable set. Header only, as each bench/*.cpp is its own program.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "FailingMain.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

inline bool oneRasterThread() {
    const char* n = std::getenv("LP_NUM_THREADS");
    return n && std::string(n) == "1";
}

// "threaded" or "one_thread": the last part of each benchmark's name.
inline const char* rasterThreadsName() {
    return oneRasterThread() ? "one_thread" : "threaded";
}

// Runs the registered benchmarks; then, unless LP_NUM_THREADS was set from outside, the same
// program again on one rasteriser thread with the same arguments. Returns the exit status: 1 when
// either pass reported an error (the threaded pass's error travels to the one-thread pass in
// SEASIDE_BENCH_FAILED, as the program is replaced by then).
inline int runThreadedThenOneThread(int argc, char** argv) {
    const bool outerRun = std::getenv("LP_NUM_THREADS") == nullptr;
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool failed = reporter.failed() || std::getenv("SEASIDE_BENCH_FAILED") != nullptr;
    if (!outerRun) return failed ? 1 : 0;
    if (failed) ::setenv("SEASIDE_BENCH_FAILED", "1", 1);
    ::setenv("LP_NUM_THREADS", "1", 1);
    ::execv("/proc/self/exe", args.data());
    return 1;  // exec failed: the threaded results stand alone
}

}  // namespace bench
