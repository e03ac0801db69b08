// Frame cost of the dress-up game on the headless renderer, in play: the lion's looks, things
// dragged from the wardrobe onto him twice a second, the wardrobe turning, bubbles and effects.
// Milliseconds per frame and the ratio to the 1/60-s budget, with and without drawing.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "Game/dressup/changeClothesLayer.h"
#include "stage/stage.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;

struct DressupSession : bench::FrameSession {
    DressupSession() : FrameSession("dressup") {
        stage::Random::seed(7);
        director->setDrawingEnabled(false);
        auto scene = changeClothesLayer::scene();
        if (scene) game = static_cast<changeClothesLayer*>(scene->getChildren().front().get());
        director->runWithScene(scene);
        for (int i = 0; i < 4 * 60; ++i) frame(i);  // the greeting, then the first things on
    }
    // One frame. Every 30 frames a drag from the wardrobe onto the lion; every 4 s the
    // wardrobe turns to the next set.
    void frame(size_t n) {
        if (game) {
            const size_t phase = n % 30;
            if (n % 240 == 200) {
                touch(0, stage::Vec2(335, 45));
                touch(2, stage::Vec2(335, 45));
            } else if (phase == 0 && !game->getClothesArray().empty()) {
                from =
                    game->getClothesArray()[n / 30 % game->getClothesArray().size()]->getPosition();
                touch(0, from);
            } else if (phase > 0 && phase < 8) {
                touch(1, from + (stage::Vec2(880, 260) - from) * (static_cast<float>(phase) / 7));
            } else if (phase == 8) {
                touch(2, stage::Vec2(880, 260));
            }
        }
        director->mainLoop(kStep);
    }
    void touch(int phase, stage::Vec2 p) {
        if (phase == 0) director->touchesBegan({0}, {p});
        if (phase == 1) director->touchesMoved({0}, {p});
        if (phase == 2) director->touchesEnded({0}, {p});
    }

    changeClothesLayer* game = nullptr;
    stage::Vec2 from;
};

void BM_DressupFrame(benchmark::State& state) {
    DressupSession s;
    if (!s.renderer || !s.game) {
        state.SkipWithError(!s.game ? "the dress-up game was not built" : "no headless GL context");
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
BENCHMARK(BM_DressupFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DressupUpdate(benchmark::State& state) {
    DressupSession s;
    if (!s.game) {
        state.SkipWithError("the dress-up game was not built");
        return;
    }
    size_t n = 0;
    for (auto _ : state) s.frame(n++);
    reportFrames(state);
}
BENCHMARK(BM_DressupUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
