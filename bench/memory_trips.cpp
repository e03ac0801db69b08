// Resident memory over an hour's worth of scene trips with every frame drawn, as in the window:
// home -> level map -> home and home -> quiz -> home in turn, through the standard fade and the
// loading screen, 30 trips. Reports the resident size after the first and after the last trip
// and fails when it grew by more than 64 MB between them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "StandardFade.h"
#include "ZQMainLayer.h"
#include "stage/render/TextureCache.h"
#include "support/FrameBench.h"

namespace {

constexpr int kTrips = 30;
constexpr double kMostGrowthMb = 64;
constexpr int kHome = 2, kLevelMap = 4, kQuiz = 11;
// The standard fade and the loading backdrop, and a little time on the screen reached.
constexpr double kSwitchSeconds = 2.6, kStaySeconds = 0.5;

double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void run(stage::Director* director, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) director->mainLoop(bench::kStep);
}

void BM_SceneTripsResidentMemory(benchmark::State& state) {
    double first = 0, last = 0;
    size_t textures = 0;
    for (auto _ : state) {
        bench::FrameSession s("trips");
        if (!s.renderer) {
            state.SkipWithError("no headless GL context");
            return;
        }
        s.director->setRenderer(s.renderer.get());
        s.director->setDrawingEnabled(true);
        s.director->runWithScene(ZQMainLayer::scene(true));
        run(s.director, kStaySeconds);
        for (int trip = 0; trip < kTrips; ++trip) {
            StandardFade::replaceScene(trip % 2 ? kQuiz : kLevelMap);
            run(s.director, kSwitchSeconds + kStaySeconds);
            StandardFade::replaceScene(kHome);
            run(s.director, kSwitchSeconds + kStaySeconds);
            if (trip == 0) first = residentMb();
        }
        last = residentMb();
        textures = stage::TextureCache::liveCount();
    }
    state.counters["first_trip_mb"] = first;
    state.counters["last_trip_mb"] = last;
    state.counters["growth_mb"] = last - first;
    state.counters["live_textures"] = static_cast<double>(textures);
    std::printf(
        "resident memory: %.0f MB after the first trip, %.0f MB after trip %d, %zu live "
        "textures\n",
        first, last, kTrips, textures);
    if (last - first > kMostGrowthMb) state.SkipWithError("resident memory grew by over 64 MB");
}
BENCHMARK(BM_SceneTripsResidentMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
