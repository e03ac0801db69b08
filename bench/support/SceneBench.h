// A scene's frame benchmark in a few lines: N frames drawn and N frames only updated, each
// reported as milliseconds per frame and as the share of the 1/60-s budget (1 = the whole
// budget). The drawn frames are measured with the driver's rasteriser threads and again on one
// (BM_<name>Frame/threaded, BM_<name>Frame/one_thread).
//
//   #include "support/SceneBench.h"
//   static const bool registered = bench::registerSceneBench({
//       "Beach", [] { return ZQSandBeach::scene(); }, 5.0, [](size_t frame) { ... }});
//   SCENE_BENCH_MAIN()
#pragma once

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <functional>
#include <string>
#include <utility>

#include "FrameBench.h"
#include "RasterThreads.h"
#include "stage/core/Scene.h"

namespace bench {

struct SceneBench {
    // The fields in order; the ones left out keep their defaults.
    SceneBench(std::string name_, std::function<stage::Ptr<stage::Scene>()> build_,
               double warmupSeconds_ = 0, std::function<void(size_t n)> beforeFrame_ = {},
               int frames_ = 600, std::function<void(benchmark::State&)> counters_ = {})
        : name(std::move(name_)),
          build(std::move(build_)),
          warmupSeconds(warmupSeconds_),
          beforeFrame(std::move(beforeFrame_)),
          frames(frames_),
          counters(std::move(counters_)) {}

    // Benchmarks BM_<name>Frame/<threads> (drawn, GPU work included) and BM_<name>Update (not
    // drawn).
    std::string name;
    std::function<stage::Ptr<stage::Scene>()> build;
    // Seconds of play before measuring (the intro, a full screen).
    double warmupSeconds = 0;
    // Input before frame n (taps, scrolling); may be empty.
    std::function<void(size_t n)> beforeFrame;
    // Frames measured; 0 lets the library choose.
    int frames = 600;
    // Counters of the scene's own after the frames (how many insects were made, ...).
    std::function<void(benchmark::State&)> counters;
};

namespace detail {

inline void runScene(benchmark::State& state, const SceneBench& b, bool drawn) {
    FrameSession s(b.name);
    s.director->setDrawingEnabled(false);
    auto scene = b.build ? b.build() : nullptr;
    if (!scene) {
        state.SkipWithError((b.name + " was not built").c_str());
        return;
    }
    s.director->runWithScene(scene);
    size_t n = 0;
    auto frame = [&] {
        if (b.beforeFrame) b.beforeFrame(n);
        ++n;
        s.director->mainLoop(kStep);
    };
    for (int i = 0; i < static_cast<int>(b.warmupSeconds * 60); ++i) frame();
    if (drawn) {
        if (!s.renderer) {
            state.SkipWithError("no headless GL context");
            return;
        }
        s.director->setRenderer(s.renderer.get());
        s.director->setDrawingEnabled(true);
        frame();  // the first draw uploads the textures
        glFinish();
    }
    const FrameClock clock;
    for (auto _ : state) {
        frame();
        if (drawn) glFinish();
    }
    reportFrames(state, clock);
    if (b.counters) b.counters(state);
    if (!drawn) return;
    reportDrawn(state, *s.renderer);
}

}  // namespace detail

// Registers the drawn and the undrawn benchmark of `b`; returns true so that it can initialise
// a static.
inline bool registerSceneBench(SceneBench b) {
    for (const bool drawn : {true, false}) {
        // Updating draws nothing: once is enough.
        if (!drawn && oneRasterThread()) continue;
        auto* bm = benchmark::RegisterBenchmark(
            ("BM_" + b.name + (drawn ? std::string("Frame/") + rasterThreadsName() : "Update"))
                .c_str(),
            [b, drawn](benchmark::State& state) { detail::runScene(state, b, drawn); });
        bm->Unit(drawn ? benchmark::kMillisecond : benchmark::kMicrosecond)->UseRealTime();
        if (b.frames > 0) bm->Iterations(b.frames);
    }
    return true;
}

}  // namespace bench

// The program's main: the benchmarks threaded, then again on one rasteriser thread.
#define SCENE_BENCH_MAIN()                                  \
    int main(int argc, char** argv) {                       \
        return bench::runThreadedThenOneThread(argc, argv); \
    }
