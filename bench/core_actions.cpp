// One frame of action updates for many nodes, each running a forever sequence of an eased move
// and an eased rotation.
#include <benchmark/benchmark.h>

#include "stage/stage.h"
#include "support/FailingMain.h"

namespace {

using namespace stage;

// A new empty scene running on a fresh engine.
Ptr<Scene> freshScene() {
    resetAllSingletons();
    Log::setEcho(false);
    auto scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    return scene;
}

Ptr<Action> moveAndTurn() {
    return RepeatForever::create(
        Sequence::create(EaseSineInOut::create(MoveBy::create(0.7f, Vec2(40, 10))),
                         EaseInOut::create(RotateBy::create(0.3f, 90), 2.f)));
}

void BM_ActionFrame(benchmark::State& state) {
    Ptr<Scene> scene = freshScene();
    const int64_t nodes = state.range(0);
    for (int64_t i = 0; i < nodes; ++i) {
        auto n = Node::create();
        n->setPosition(Vec2(static_cast<float>(i % 1280), static_cast<float>(i % 768)));
        scene->addChild(n);
        n->runAction(moveAndTurn());
    }
    ActionManager* actions = Director::getInstance()->getActionManager();
    for (auto _ : state) actions->update(1.f / 60);
    // Shown with an SI prefix: "25n" is 25 ns per node per frame.
    state.counters["per_node_update"] = benchmark::Counter(
        static_cast<double>(nodes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    resetAllSingletons();
}
BENCHMARK(BM_ActionFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MainLoopFrame(benchmark::State& state) {
    Ptr<Scene> scene = freshScene();
    const int64_t nodes = state.range(0);
    for (int64_t i = 0; i < nodes; ++i) {
        auto n = Node::create();
        scene->addChild(n);
        n->runAction(moveAndTurn());
        n->schedule([](float) {}, 0.1f, "tick");
    }
    for (auto _ : state) Director::getInstance()->mainLoop(1.f / 60);
    state.counters["per_node_frame"] = benchmark::Counter(
        static_cast<double>(nodes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    resetAllSingletons();
}
BENCHMARK(BM_MainLoopFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

SEASIDE_BENCHMARK_MAIN()
