// The home screen with a promotion icon in the cache that is a small file of a huge picture (a
// 1-bit PNG: 16384 x 16384 pixels in about 33 KB), against the same screen with no icon. The
// board must refuse such an icon from its header: reports the wall time of the first 3 s of
// frames, the longest frame and the growth of the peak resident memory, and fails when a frame
// takes over a second or the peak grows by over 200 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../tests/support/OversizedPng.h"
#include "ZQHttpSingleton.h"
#include "ZQMainLayer.h"
#include "support/FailingMain.h"
#include "support/FrameBench.h"

namespace {

constexpr int kFrames = 180;
constexpr double kMostFrameSeconds = 1.0;
constexpr double kMostGrowthMb = 200;

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_HomeWithIconOf(benchmark::State& state) {
    const auto side = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        bench::FrameSession s("promo-icon");
        if (!s.renderer) {
            state.SkipWithError("no headless GL context");
            return;
        }
        if (side > 0) {
            const std::filesystem::path cache =
                std::filesystem::path(s.writable) / ZQHttpSingleton::kCacheFolder;
            std::filesystem::create_directories(cache);
            std::ofstream(cache / (ZQHttpSingleton::md5Hex("huge") + ".png"), std::ios::binary)
                << seaside::test::oversizedPng(side, side);
        }
        s.director->setRenderer(s.renderer.get());
        s.director->setDrawingEnabled(true);
        const double peakBefore = peakResidentMb();
        const bench::FrameClock clock;
        double longest = 0;
        s.director->runWithScene(ZQMainLayer::scene(false));
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            s.director->mainLoop(bench::kStep);
            longest = std::max(
                longest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        const double seconds = clock.elapsedSeconds();
        const double growth = peakResidentMb() - peakBefore;
        state.counters["seconds_of_3s_play"] = seconds;
        state.counters["longest_frame_s"] = longest;
        state.counters["peak_growth_mb"] = growth;
        std::fprintf(stderr,
                     "icon %ux%u: %.2f s for 3 s of play, longest frame %.2f s, peak resident "
                     "memory +%.0f MB\n",
                     side, side, seconds, longest, growth);
        if (longest > kMostFrameSeconds) state.SkipWithError("a frame took over a second");
        if (growth > kMostGrowthMb) state.SkipWithError("the peak memory grew by over 200 MB");
    }
}
BENCHMARK(BM_HomeWithIconOf)
    ->Arg(0)
    ->Arg(16384)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

SEASIDE_BENCHMARK_MAIN()
