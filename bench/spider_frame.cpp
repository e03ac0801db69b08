// Frame cost of the spider game on the headless renderer, in play: insects flying in and out,
// one caught every half second, the spider eating. Milliseconds per frame and the ratio to the
// 1/60-s budget, with and without drawing.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderGame.h"
#include "stage/stage.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;

struct SpiderSession : bench::FrameSession {
    SpiderSession() : FrameSession("spider") {
        stage::Random::seed(7);
        director->setDrawingEnabled(false);
        director->runWithScene(SKSpiderGame::scene());
        game = SKSpiderGame::shareGame();
        for (int i = 0; i < 10 * 60; ++i) frame(i);  // the intro, then a web with insects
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

    SKSpiderGame* game = nullptr;
};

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
    const bench::FrameClock frameClock;
    for (auto _ : state) {
        s.frame(n++);
        glFinish();
    }
    reportFrames(state, frameClock);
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
    const bench::FrameClock frameClock;
    for (auto _ : state) s.frame(n++);
    reportFrames(state, frameClock);
    state.counters["insects"] = static_cast<double>(SKInsect::createdCount());
}
BENCHMARK(BM_SpiderUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
