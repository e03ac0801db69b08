// Cost of one headless frame of the home screen: stepped only (what scenario tests and the tour
// pay per frame) and stepped and drawn (what a screenshot or a drawing test pays).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AppDelegate.h"
#include "HostEntryPoints.h"
#include "stage/platform/HeadlessRunner.h"
#include "stage/render/GlRenderer.h"
#include "stage/stage.h"
#include "support/FailingMain.h"

namespace {

struct Home {
    std::string writable;
    std::unique_ptr<stage::HeadlessRunner> runner;
    Home() {
        stage::resetAllSingletons();
        writable = (std::filesystem::temp_directory_path() / "seaside-bench-platform").string();
        std::filesystem::create_directories(writable);
        stage::FileUtils::getInstance()->setAssetRoot(SEASIDE_ASSET_ROOT);
        stage::FileUtils::getInstance()->setWritablePath(writable);
        stage::Random::seed(1);
        runner = std::make_unique<stage::HeadlessRunner>();
        AppDelegate app;
        app.applicationDidFinishLaunching();
        nativePlayMovieEnd();
        runner->advance(1.0);
    }
    ~Home() {
        stage::Director::reset();
        stage::resetAllSingletons();
        runner.reset();
        std::filesystem::remove_all(writable);
    }
};

void BM_HomeFrameStepped(benchmark::State& state) {
    Home home;
    for (auto _ : state) home.runner->step(1);
}
BENCHMARK(BM_HomeFrameStepped);

void BM_HomeFrameDrawn(benchmark::State& state) {
    Home home;
    if (!home.runner->initGraphics()) {
        state.SkipWithError("no headless OpenGL ES");
        return;
    }
    for (auto _ : state) {
        home.runner->step(1);
        home.runner->drawNow();
        // Reading a pixel waits until the frame is really drawn.
        benchmark::DoNotOptimize(home.runner->renderer()->readPixel(640, 384));
    }
}
BENCHMARK(BM_HomeFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

SEASIDE_BENCHMARK_MAIN()
