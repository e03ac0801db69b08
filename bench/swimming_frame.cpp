// Frame cost of the swimming pool on the headless renderer, in play: every half second the child
// taps the next thing of the pool in turn (doors, animals, duck, boat, ball, props), so that
// boards, cabins, bubbles, sprays and ripples come and go; drawn and update only.
#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

using namespace swimming;

constexpr int kTapped[] = {kDoorOne, kRabbit,  kElephant, kDuck,       kBoat,     kBall,
                           kMouse,   kCat,     kLionSide, kLionBoard,  kIceCream, kDrink,
                           kBee,     kProp101, kChair,    kRockChair1, kUmbrella, 2};

CZQSCSwimming* runningPool() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* pool = dynamic_cast<CZQSCSwimming*>(child.get())) return pool;
    return nullptr;
}

// Every 30th frame a tap on the next thing in turn.
void tapTheNextThing(size_t n) {
    CZQSCSwimming* pool = runningPool();
    if (!pool || n % 30 != 0) return;
    stage::Sprite* thing = pool->pool(kTapped[(n / 30) % std::size(kTapped)]);
    if (!thing) return;
    const stage::Vec2 p = thing->convertToWorldSpaceAR(stage::Vec2());
    stage::Director::getInstance()->touchesBegan({0}, {p});
    stage::Director::getInstance()->touchesEnded({0}, {p});
}

const bool registered = bench::registerSceneBench({"Swimming",
                                                   [] {
                                                       stage::Random::seed(7);
                                                       return CZQSCSwimming::scene();
                                                   },
                                                   5.0, tapTheNextThing, 600, nullptr});

}  // namespace

SCENE_BENCH_MAIN()
