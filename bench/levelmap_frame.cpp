// Frame cost of the level map on the headless renderer: the whole map built from the asset pack,
// every decoration animating, drawn at offsets spread along the map. Reported as milliseconds
// per frame and as a ratio to the 1/60-s frame budget.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ZQMarvoChooseLayer.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"
#include "stage/stage.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kStep = 1.0f / 60.0f;
// Offsets the frames cycle through: the start, two middles, the end.
constexpr float kOffsets[] = {0, -1300, -2600, -3930};

struct MapSession {
    MapSession() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-bench-map-XXXXXX").string();
        writable = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        stage::resetAllSingletons();
        stage::Director::reset();
        stage::FileUtils::getInstance()->setAssetRoot(std::string(SEASIDE_ASSET_ROOT) + "/");
        stage::FileUtils::getInstance()->setWritablePath(writable + "/");
        stage::Log::setEcho(false);  // analytics calls with no host log a line each
        context = stage::GlContext::createHeadless();
        if (context) renderer = stage::GlRenderer::create(1280, 768, true);
        director = stage::Director::getInstance();
        director->runWithScene(ZQMarvoChooseLayer::scene());
        director->mainLoop(kStep);
        for (stage::Node* n = director->getRunningScene(); n && !map;) {
            for (const auto& child : n->getChildren())
                if ((map = dynamic_cast<ZQMarvoChooseLayer*>(child.get()))) break;
            n = nullptr;
        }
    }
    ~MapSession() {
        director->setRenderer(nullptr);
        stage::Director::reset();
        stage::resetAllSingletons();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
    }
    void scrollTo(size_t frame) {
        float x = kOffsets[frame % (sizeof kOffsets / sizeof kOffsets[0])];
        map->getScrollView()->setContentOffset(stage::Vec2(x, 0));
    }

    std::string writable;
    std::unique_ptr<stage::GlContext> context;
    std::unique_ptr<stage::GlRenderer> renderer;
    stage::Director* director = nullptr;
    ZQMarvoChooseLayer* map = nullptr;
};

void reportFrames(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = benchmark::Counter(
        frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ratio"] =
        benchmark::Counter(frames * kFrameBudgetMs / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One whole frame: actions and schedules of every decoration, then drawing, GPU work included.
void BM_LevelMapFrame(benchmark::State& state) {
    MapSession s;
    if (!s.renderer || !s.map) {
        state.SkipWithError(!s.map ? "the level map was not built" : "no headless GL context");
        return;
    }
    s.director->setRenderer(s.renderer.get());
    s.director->setDrawingEnabled(true);
    s.director->mainLoop(kStep);  // the first draw uploads the textures
    glFinish();
    size_t frame = 0;
    for (auto _ : state) {
        s.scrollTo(frame++);
        s.director->mainLoop(kStep);
        glFinish();
    }
    reportFrames(state);
    state.counters["draw_calls"] = s.renderer->drawCallsThisFrame();
}
BENCHMARK(BM_LevelMapFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frames without drawing: what the map's animations cost the rendering thread.
void BM_LevelMapUpdate(benchmark::State& state) {
    MapSession s;
    if (!s.map) {
        state.SkipWithError("the level map was not built");
        return;
    }
    s.director->setDrawingEnabled(false);
    size_t frame = 0;
    for (auto _ : state) {
        s.scrollTo(frame++);
        s.director->mainLoop(kStep);
    }
    reportFrames(state);
}
BENCHMARK(BM_LevelMapUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
