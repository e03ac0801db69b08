// Frame cost of the beach game on the headless renderer, in play: the child holds the detector
// over one hiding place after another, so things come out, fly into the rings and new hunts
// begin; in sunshine and in the rain. Milliseconds per frame and the ratio to the 1/60-s budget,
// with and without drawing.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "stage/stage.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;
using stage::Vec2;

struct BeachSession : bench::FrameSession {
    explicit BeachSession(bool rain) : FrameSession("beach") {
        stage::Random::seed(7);
        director->setDrawingEnabled(false);
        auto scene = ZQSandBeach::scene();
        director->runWithScene(scene);
        game = scene ? dynamic_cast<ZQSandBeach*>(scene->getChildren().front().get()) : nullptr;
        if (!game || !game->getToolSprite()) return;
        if (rain) game->changeWeather();
        for (int i = 0; i < 12 * 60; ++i) director->mainLoop(kStep);  // the detector is ready
        const Vec2 on = game->getToolSprite()->getPosition();
        director->touchesBegan({0}, {on});
        director->mainLoop(kStep);
    }
    // One frame; the finger stays 1.5 s over each hiding place in turn.
    void frame(size_t n) {
        const auto& place =
            sandbeach::kDefaultPlaces[(n / 90) % std::size(sandbeach::kDefaultPlaces)];
        director->touchesMoved(
            {0}, {touchFor(Vec2(float(place.x), float(place.y)) + Vec2(float(n % 7), 0))});
        director->mainLoop(kStep);
    }
    // The touch that puts the coil's centre on `target`.
    Vec2 touchFor(Vec2 target) const {
        const ZQToolSprite* tool = game->getToolSprite();
        const stage::Rect coil = tool->coilRect();
        const Vec2 grip =
            tool->getPosition() -
            Vec2(sandbeach::kGripDX - tool->getContentSize().width / 2, sandbeach::kGripDY);
        return target - (Vec2(coil.getMidX(), coil.getMidY()) - grip);
    }

    ZQSandBeach* game = nullptr;
};

void BM_BeachFrame(benchmark::State& state) {
    BeachSession s(state.range(0) != 0);
    if (!s.renderer || !s.game) {
        state.SkipWithError(!s.game ? "the beach was not built" : "no headless GL context");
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
BENCHMARK(BM_BeachFrame)
    ->ArgName("rain")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BeachUpdate(benchmark::State& state) {
    BeachSession s(state.range(0) != 0);
    if (!s.game) {
        state.SkipWithError("the beach was not built");
        return;
    }
    size_t n = 0;
    for (auto _ : state) s.frame(n++);
    reportFrames(state);
}
BENCHMARK(BM_BeachUpdate)
    ->ArgName("rain")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
