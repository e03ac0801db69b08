// Frame cost of the level map on the headless renderer: the whole map built from the asset pack,
// every decoration animating, drawn at offsets spread along the map. Reported as milliseconds
// per frame and as a ratio to the 1/60-s frame budget.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "ZQMarvoChooseLayer.h"
#include "stage/stage.h"
#include "support/FrameBench.h"

namespace {

using bench::kStep;
using bench::reportFrames;

// Offsets the frames cycle through: the start, two middles, the end.
constexpr float kOffsets[] = {0, -1300, -2600, -3930};

struct MapSession : bench::FrameSession {
    MapSession() : FrameSession("map") {
        director->runWithScene(ZQMarvoChooseLayer::scene());
        director->mainLoop(kStep);
        for (stage::Node* n = director->getRunningScene(); n && !map;) {
            for (const auto& child : n->getChildren())
                if ((map = dynamic_cast<ZQMarvoChooseLayer*>(child.get()))) break;
            n = nullptr;
        }
    }
    void scrollTo(size_t frame) {
        float x = kOffsets[frame % (sizeof kOffsets / sizeof kOffsets[0])];
        map->getScrollView()->setContentOffset(stage::Vec2(x, 0));
    }

    ZQMarvoChooseLayer* map = nullptr;
};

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
    const bench::FrameClock frameClock;
    for (auto _ : state) {
        s.scrollTo(frame++);
        s.director->mainLoop(kStep);
        glFinish();
    }
    reportFrames(state, frameClock);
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
    const bench::FrameClock frameClock;
    for (auto _ : state) {
        s.scrollTo(frame++);
        s.director->mainLoop(kStep);
    }
    reportFrames(state, frameClock);
}
BENCHMARK(BM_LevelMapUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
