// A benchmark program's main that fails (status 1) when a benchmark reported an error
// (state.SkipWithError), so that a broken limit fails `./seaside bench`: Google Benchmark's own
// main returns 0 whatever the benchmarks reported.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

class ErrorNotingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return failed_; }

  private:
    bool failed_ = false;
};

inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

}  // namespace bench

#define SEASIDE_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv) {            \
        return bench::runBenchmarks(argc, argv); \
    }
