// Frame cost of the spider game on the headless renderer, in play: insects flying in and out,
// one caught every half second, the spider eating. Milliseconds per frame and the ratio to the
// 1/60-s budget, with and without drawing.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderGame.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"
#include "stage/stage.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kStep = 1.0f / 60.0f;

struct SpiderSession {
    SpiderSession() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "seaside-bench-spider-XXXXXX").string();
        writable = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        stage::resetAllSingletons();
        stage::Director::reset();
        stage::Random::seed(7);
        stage::FileUtils::getInstance()->setAssetRoot(std::string(SEASIDE_ASSET_ROOT) + "/");
        stage::FileUtils::getInstance()->setWritablePath(writable + "/");
        stage::Log::setEcho(false);
        context = stage::GlContext::createHeadless();
        if (context) renderer = stage::GlRenderer::create(1280, 768, true);
        director = stage::Director::getInstance();
        director->setDrawingEnabled(false);
        director->runWithScene(SKSpiderGame::scene());
        game = SKSpiderGame::shareGame();
        for (int i = 0; i < 10 * 60; ++i) frame(i);  // the intro, then a web with insects
    }
    ~SpiderSession() {
        director->setRenderer(nullptr);
        stage::Director::reset();
        stage::resetAllSingletons();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
    }
    // One frame; every 30th frame the child taps the first insect in flight.
    void frame(size_t n) {
        if (game && n % 30 == 0 && !game->getFlyingInsects().empty()) {
            const stage::Vec2 p =
                game->getFlyingInsects().front()->convertToWorldSpaceAR(stage::Vec2());
            director->touchesBegan({0}, {p});
            director->touchesEnded({0}, {p});
        }
        director->mainLoop(kStep);
    }

    std::string writable;
    std::unique_ptr<stage::GlContext> context;
    std::unique_ptr<stage::GlRenderer> renderer;
    stage::Director* director = nullptr;
    SKSpiderGame* game = nullptr;
};

void reportFrames(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = benchmark::Counter(
        frames / 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_ratio"] =
        benchmark::Counter(frames * kFrameBudgetMs / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SpiderFrame(benchmark::State& state) {
    SpiderSession s;
    if (!s.renderer || !s.game) {
        state.SkipWithError(!s.game ? "the spider game was not built" : "no headless GL context");
        return;
    }
    s.director->setRenderer(s.renderer.get());
    s.director->setDrawingEnabled(true);
    s.director->mainLoop(kStep);  // the first draw uploads the textures
    glFinish();
    size_t n = 0;
    for (auto _ : state) {
        s.frame(n++);
        glFinish();
    }
    reportFrames(state);
    state.counters["draw_calls"] = s.renderer->drawCallsThisFrame();
}
BENCHMARK(BM_SpiderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpiderUpdate(benchmark::State& state) {
    SpiderSession s;
    if (!s.game) {
        state.SkipWithError("the spider game was not built");
        return;
    }
    size_t n = 0;
    for (auto _ : state) s.frame(n++);
    reportFrames(state);
    state.counters["insects"] = static_cast<double>(SKInsect::createdCount());
}
BENCHMARK(BM_SpiderUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
