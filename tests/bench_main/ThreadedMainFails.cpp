// A benchmark that reports an error in the threaded pass only, under the main that runs the
// program again on one rasteriser thread: the error must outlive the re-run.
#include "support/RasterThreads.h"

static void BM_ReportsAnErrorWhenThreaded(benchmark::State& state) {
    for (auto _ : state) {
    }
    if (!bench::oneRasterThread()) state.SkipWithError("limit broken");
}
BENCHMARK(BM_ReportsAnErrorWhenThreaded)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runThreadedThenOneThread(argc, argv);
}
