// What the headless frame benchmarks share: a scratch folder, the engine set up on the asset pack
// with a headless renderer, and frame times reported against the 1/60-s budget. Header only, as
// each bench/*.cpp is its own program.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "stage/base/Log.h"
#include "stage/base/Singletons.h"
#include "stage/core/Director.h"
#include "stage/io/FileUtils.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"

namespace bench {

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;
inline constexpr float kStep = 1.0f / 60.0f;

// A new folder under the system's temporary one named `prefix`-XXXXXX; /tmp where none can be
// made.
inline std::string makeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
}

// Time per frame and its share of the frame budget, one iteration a frame. An inverted rate
// counter divides the elapsed seconds by its value and prints seconds ("4.2ms"); the share is
// that time over the budget, printed as a plain number.
inline void reportFrames(benchmark::State& state) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_time"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same with the budget share, from a clock started just before the benchmark's loop.
class FrameClock {
  public:
    FrameClock() : start_(std::chrono::steady_clock::now()) {}
    double elapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

inline void reportFrames(benchmark::State& state, const FrameClock& clock) {
    reportFrames(state);
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0) return;
    const double ms = clock.elapsedSeconds() * 1000.0 / frames;
    state.counters["ms_per_frame"] = ms;  // a plain number: the name carries the unit
    state.counters["budget_share"] = ms / kFrameBudgetMs;
}

// What the renderer's last frame sent: its draw calls and the screens of pixels it shaded
// (overdraw counted).
inline void reportDrawn(benchmark::State& state, const stage::GlRenderer& renderer) {
    state.counters["draw_calls"] = renderer.drawCallsThisFrame();
    state.counters["screens_shaded"] =
        renderer.pixelsShadedThisFrame() / (renderer.frameWidth() * renderer.frameHeight());
}

// A fresh engine on the asset pack with a scratch writable folder, a quiet log and, where the
// machine has one, a headless GL context and a design-size renderer (null otherwise). Drawing is
// left to the benchmark: the renderer is not yet handed to the director.
struct FrameSession {
    explicit FrameSession(const std::string& name) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        writable = makeTempDir("seaside-bench-" + name);
        stage::resetAllSingletons();
        stage::Director::reset();
        stage::FileUtils::getInstance()->setAssetRoot(std::string(SEASIDE_ASSET_ROOT) + "/");
        stage::FileUtils::getInstance()->setWritablePath(writable + "/");
        stage::Log::setEcho(false);  // analytics calls with no host log a line each
        context = stage::GlContext::createHeadless();
        if (context) renderer = stage::GlRenderer::create(1280, 768, true);
        if (renderer) renderer->setCountingPixels(true);
        director = stage::Director::getInstance();
    }
    ~FrameSession() {
        director->setRenderer(nullptr);
        stage::Director::reset();
        stage::resetAllSingletons();
        renderer.reset();
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
    }
    FrameSession(const FrameSession&) = delete;
    FrameSession& operator=(const FrameSession&) = delete;

    std::string writable;
    std::unique_ptr<stage::GlContext> context;
    std::unique_ptr<stage::GlRenderer> renderer;
    stage::Director* director = nullptr;
};

}  // namespace bench
