// Frame cost of the listening quiz on the headless renderer: the questions as the child first
// hears them, and the reward screen over the quiz once twelve are answered; drawn and update
// only.
#include "Game/restaurant/Restanrant_TestLayer.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "support/SceneBench.h"

namespace {

// The quiz being measured (the benchmark builds a new one for each run).
Restanrant_TestLayer* quiz = nullptr;

stage::Ptr<stage::Scene> build() {
    auto scene = SKLoading::buildScene(scenes::kQuiz);
    quiz =
        scene ? dynamic_cast<Restanrant_TestLayer*>(scene->getChildren().front().get()) : nullptr;
    return scene;
}

// A second into the quiz the reward screen comes up; the frames are timed once it has settled.
void showReward(size_t n) {
    if (n == 60 && quiz) quiz->createTheWinLayer();
}

const bool registered = bench::registerSceneBench({"Quiz", build, 3.0}) &&
                        bench::registerSceneBench({"Reward", build, 3.0, showReward});

}  // namespace

SCENE_BENCH_MAIN()
