// A benchmark that reports an error, under the plain benchmark programs' main.
#include "support/FailingMain.h"

static void BM_ReportsAnError(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("limit broken");
}
BENCHMARK(BM_ReportsAnError)->Iterations(1);

SEASIDE_BENCHMARK_MAIN()
