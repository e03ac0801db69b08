// Entering a scene: the first frame after the switch (the scene built, entered and drawn) and
// the frames drawn after it, as shares of the 1/60-s budget. Each scene is entered the way the
// game enters it: through the loading screen, whose backdrop frames are timed too; the home
// screen also at start-up, after the intro video, and the four catalogue games through the bare
// level loader. Every benchmark runs threaded and on one rasteriser thread.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ANDROIDPlayMovie.h"
#include "AppDelegate.h"
#include "Game/restaurant/Restanrant_TestLayer.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "ZQLoadLevelLayer.h"
#include "stage/stage.h"
#include "support/FrameBench.h"
#include "support/RasterThreads.h"

namespace {

using bench::kFrameBudgetMs;
using bench::kStep;
using Clock = std::chrono::steady_clock;

constexpr int kSteadyFrames = 30;

// Worst and summed frame times of a run of frames, in milliseconds.
struct FrameStats {
    double worstMs = 0;
    double totalMs = 0;
    int frames = 0;
    void add(double ms) {
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        ++frames;
    }
    double meanMs() const { return frames ? totalMs / frames : 0; }
};

// One frame of the director, GPU work included, after `before` (work that the game does inside
// the frame); milliseconds. Frames are paced as the display paces them: one starts 1/60 s after
// the one before it, unless that one ran longer, so work spread over frames or done by workers
// gets the time it has in the game.
double timedFrame(stage::Director* director, const std::function<void()>& before = {}) {
    static Clock::time_point nextStart;
    std::this_thread::sleep_until(nextStart);
    const auto start = Clock::now();
    if (before) before();
    director->mainLoop(kStep);
    glFinish();
    const auto end = Clock::now();
    nextStart = start + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double, std::milli>(kFrameBudgetMs));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

stage::Node* findLayer(stage::Node* scene, const std::function<bool(stage::Node*)>& is) {
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (is(child.get())) return child.get();
    return nullptr;
}

// What one entry measured: the frames before the switch (loading backdrop or intro), the first
// frame of the new scene, the frames after it.
struct Entry {
    FrameStats before;
    double firstMs = 0;
    FrameStats after;
};

// Frames until the running scene is no longer `from` (at most `limit`), then the steady frames.
bool measureSwitch(bench::FrameSession& s, stage::Scene* from, int limit, Entry* e) {
    for (int i = 0; i < limit; ++i) {
        const double ms = timedFrame(s.director);
        if (s.director->getRunningScene() != from) {
            e->firstMs = ms;
            for (int j = 0; j < kSteadyFrames; ++j) e->after.add(timedFrame(s.director));
            return true;
        }
        e->before.add(ms);
    }
    return false;
}

// `after` holds each iteration's mean frame; `afterWorst` the worst single frame after entry
// (work spread over the frames after the first must keep each of them in the budget too).
void report(benchmark::State& state, const FrameStats& first, const FrameStats& before,
            const FrameStats& after, double afterWorstMs) {
    state.counters["budget_share"] = first.meanMs() / kFrameBudgetMs;
    state.counters["first_worst_share"] = first.worstMs / kFrameBudgetMs;
    state.counters["before_worst_share"] = before.worstMs / kFrameBudgetMs;
    state.counters["frame_share"] = after.meanMs() / kFrameBudgetMs;
    state.counters["after_worst_share"] = afterWorstMs / kFrameBudgetMs;
}

// Runs `enter` on a fresh engine per iteration; the iteration's time is the first frame's.
void runEntries(benchmark::State& state,
                const std::function<bool(bench::FrameSession&, Entry*)>& enter) {
    FrameStats first, before, after;
    double afterWorstMs = 0;
    for (auto _ : state) {
        bench::FrameSession s("first-frame");
        if (!s.renderer) {
            state.SkipWithError("no headless GL context");
            return;
        }
        stage::Random::seed(11);
        s.director->setRenderer(s.renderer.get());
        Entry e;
        if (!enter(s, &e)) {
            state.SkipWithError("the scene was not entered");
            return;
        }
        state.SetIterationTime(e.firstMs / 1000.0);
        first.add(e.firstMs);
        before.worstMs = std::max(before.worstMs, e.before.worstMs);
        after.add(e.after.meanMs());
        afterWorstMs = std::max(afterWorstMs, e.after.worstMs);
    }
    report(state, first, before, after, afterWorstMs);
}

// From a blank scene through the loading screen to `value`, as the game's buttons do (the fade
// before the loading screen is left out: it only adds frames of the scene being left).
void enterThroughLoading(benchmark::State& state, int value) {
    runEntries(state, [value](bench::FrameSession& s, Entry* e) {
        s.director->runWithScene(stage::Scene::create());
        s.director->mainLoop(kStep);
        auto loading = SKLoading::scene(value);
        s.director->replaceScene(loading);
        s.director->mainLoop(kStep);  // the loading scene goes on stage
        return measureSwitch(s, loading.get(), 10 * 60, e);
    });
}

// Start-up until the home screen is on stage: the intro video's second, then its end.
void startUp(bench::FrameSession& s, AppDelegate* app, FrameStats* frames) {
    app->applicationDidFinishLaunching();
    for (int i = 0; i < 60; ++i) frames->add(timedFrame(s.director));
    if (ANDROIDPlayMovie* player = ANDROIDPlayMovie::sharePlayer()) player->moviePlayEnd();
}

// The loading screen itself, entered from the home screen with no transition (as the quiz's
// back key enters it).
void enterLoadingScreen(benchmark::State& state) {
    runEntries(state, [](bench::FrameSession& s, Entry* e) {
        AppDelegate app;
        FrameStats startFrames;
        startUp(s, &app, &startFrames);
        for (int i = 0; i < kSteadyFrames; ++i) e->before.add(timedFrame(s.director));
        stage::Scene* home = s.director->getRunningScene();
        s.director->replaceScene(SKLoading::scene(scenes::kLevelMap));
        return measureSwitch(s, home, 2, e);
    });
}

// Start-up: the home scene built at launch, shown when the intro video ends a second later.
void enterHomeAtStartUp(benchmark::State& state) {
    runEntries(state, [](bench::FrameSession& s, Entry* e) {
        AppDelegate app;
        startUp(s, &app, &e->before);
        return measureSwitch(s, nullptr, 2, e);
    });
}

// The bare level loader for one catalogue game, as a host request opens it.
void enterThroughLevelLoader(benchmark::State& state, int level) {
    runEntries(state, [level](bench::FrameSession& s, Entry* e) {
        s.director->runWithScene(stage::Scene::create());
        s.director->mainLoop(kStep);
        auto loader = ZQLoadLevelLayer::scene(level);
        s.director->replaceScene(loader);
        s.director->mainLoop(kStep);
        return measureSwitch(s, loader.get(), 10 * 60, e);
    });
}

// The quiz's reward overlay opening over the quiz, which is entered as the game enters it
// (through the loading screen) and played a second first.
void enterReward(benchmark::State& state) {
    runEntries(state, [](bench::FrameSession& s, Entry* e) {
        s.director->runWithScene(stage::Scene::create());
        s.director->mainLoop(kStep);
        auto loading = SKLoading::scene(scenes::kQuiz);
        s.director->replaceScene(loading);
        s.director->mainLoop(kStep);
        for (int i = 0; i < 10 * 60 && s.director->getRunningScene() == loading.get(); ++i)
            e->before.add(timedFrame(s.director));
        for (int i = 0; i < 60; ++i) e->before.add(timedFrame(s.director));
        auto* quiz = dynamic_cast<Restanrant_TestLayer*>(findLayer(
            s.director->getRunningScene(),
            [](stage::Node* n) { return dynamic_cast<Restanrant_TestLayer*>(n) != nullptr; }));
        if (!quiz) return false;
        // The quiz opens it from an action, inside a frame.
        e->firstMs = timedFrame(s.director, [quiz] { quiz->createTheWinLayer(); });
        for (int j = 0; j < kSteadyFrames; ++j) e->after.add(timedFrame(s.director));
        return true;
    });
}

struct SceneEntry {
    const char* name;
    int value;
};
constexpr SceneEntry kScenes[] = {
    {"home", scenes::kHome},
    {"map", scenes::kLevelMap},
    {"beach", scenes::kBeach},
    {"dressup", scenes::kDressUp},
    {"supermarket", scenes::kSupermarket},
    {"icecream", scenes::kIcecream},
    {"swimming", scenes::kSwimming},
    {"spider", scenes::kSpider},
    {"quiz", scenes::kQuiz},
};

void registerAll() {
    const std::string threads = bench::rasterThreadsName();
    auto add = [&](const std::string& name, std::function<void(benchmark::State&)> fn) {
        benchmark::RegisterBenchmark(("BM_FirstFrame/" + name + "/" + threads).c_str(),
                                     [fn](benchmark::State& st) { fn(st); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    };
    for (const SceneEntry& sc : kScenes) {
        const int value = sc.value;
        add(sc.name, [value](benchmark::State& st) { enterThroughLoading(st, value); });
    }
    add("reward", enterReward);
    add("loading", enterLoadingScreen);
    add("home_at_startup", enterHomeAtStartUp);
    for (int level = 1; level <= 4; ++level)
        add("level_loader_" + std::to_string(level),
            [level](benchmark::State& st) { enterThroughLevelLoader(st, level); });
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    return bench::runThreadedThenOneThread(argc, argv);
}
