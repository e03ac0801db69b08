// Frame cost of the ice-cream shop on the headless renderer, in play: the lion waiting at the
// counter in the rain, the cone on its stand, a scoop dragged from the counter every second.
// Milliseconds per frame and the ratio to the 1/60-s budget, with and without drawing (beside
// bench_spider_frame's figures).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "Game/icecream/ZQIcecream_JuiceLayer.h"
#include "stage/stage.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;

struct ShopSession : bench::FrameSession {
    ShopSession() : FrameSession("icecream") {
        stage::Random::seed(7);
        director->setDrawingEnabled(false);
        director->runWithScene(ZQIcecream_JuiceLayer::scene());
        run(6.1);
        touch({954, 529}, {954, 529});  // the ice-cream sign
        run(1.6);
        touch({155, 132}, {775, 401});  // the cone onto the stand
        run(2.5);
        touch({1226, 722}, {1226, 722});  // rain
        run(1.0);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) director->mainLoop(kStep);
    }
    void touch(stage::Vec2 from, stage::Vec2 to) {
        director->touchesBegan({0}, {from});
        director->mainLoop(kStep);
        director->touchesMoved({0}, {(from + to) * 0.5f});
        director->mainLoop(kStep);
        director->touchesEnded({0}, {to});
        director->mainLoop(kStep);
    }
    // One frame; once a second the child picks up a scoop, which follows the finger for half a
    // second and is dropped back on the counter (so the cone is never filled and play goes on).
    void frame(size_t n) {
        const size_t t = n % 60;
        if (t == 0) director->touchesBegan({0}, {{451, 132}});
        if (t > 0 && t < 30) director->touchesMoved({0}, {{451.0f + t * 10, 132.0f + t * 8}});
        if (t == 30) director->touchesEnded({0}, {{500, 300}});
        director->mainLoop(kStep);
    }
};

void BM_IcecreamFrame(benchmark::State& state) {
    ShopSession s;
    if (!s.renderer) {
        state.SkipWithError("no headless GL context");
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
BENCHMARK(BM_IcecreamFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IcecreamUpdate(benchmark::State& state) {
    ShopSession s;
    size_t n = 0;
    for (auto _ : state) s.frame(n++);
    reportFrames(state);
}
BENCHMARK(BM_IcecreamUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
