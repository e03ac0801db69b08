// Frame cost of the supermarket on the headless renderer, in play: the lion walks the shelves
// back and forth while the child picks items (each pick runs the pixel test) and drops them.
// Milliseconds per frame and the ratio to the 1/60-s budget, with and without drawing.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "stage/stage.h"
#include "support/FailingMain.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;
using stage::Vec2;

// Points on the first shelves (caps, clothes, umbrellas, swim rings) and the two arrows.
constexpr Vec2 kPicks[] = {{444, 556}, {622, 398}, {827, 240}, {1160, 245}, {749, 376}};
constexpr Vec2 kForward{1130, 160}, kBack{140, 160};

struct ShopSession : bench::FrameSession {
    ShopSession() : FrameSession("supermarket") {
        stage::Random::seed(7);
        if (renderer) director->setRenderer(renderer.get());  // the pixel test draws
        director->setDrawingEnabled(false);
        director->runWithScene(Marvo_ShoppingLayer::scene());
        for (int i = 0; i < 5 * 60; ++i) director->mainLoop(kStep);  // the lion, the list
    }
    // One frame of a 240-frame round: the forward (then back) arrow held for a second, then a
    // pick every half second, each dropped beside the cart.
    void frame(size_t n) {
        const size_t at = n % 240;
        const Vec2 arrow = (n / 240) % 2 ? kBack : kForward;
        if (at == 0) director->touchesBegan({0}, {arrow});
        if (at == 60) director->touchesEnded({0}, {arrow});
        if (at >= 90 && at % 30 == 0) {
            const Vec2 p = kPicks[(n / 30) % std::size(kPicks)];
            director->touchesBegan({0}, {p});
            director->touchesMoved({0}, {Vec2(900, 600)});
        }
        if (at >= 90 && at % 30 == 20) director->touchesEnded({0}, {Vec2(900, 600)});
        director->mainLoop(kStep);
    }
};

void BM_SupermarketFrame(benchmark::State& state) {
    ShopSession s;
    if (!s.renderer) {
        state.SkipWithError("no headless GL context");
        return;
    }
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
    bench::reportDrawn(state, *s.renderer);
}
BENCHMARK(BM_SupermarketFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SupermarketUpdate(benchmark::State& state) {
    ShopSession s;
    size_t n = 0;
    const bench::FrameClock frameClock;
    for (auto _ : state) {
        s.frame(n++);
        if (s.renderer) glFinish();  // the pixel tests of the picks
    }
    reportFrames(state, frameClock);
}
BENCHMARK(BM_SupermarketUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

SEASIDE_BENCHMARK_MAIN()
