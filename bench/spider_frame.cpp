// Frame cost of the spider game on the headless renderer, in play: insects flying in and out,
// one caught every half second, the spider eating; drawn and update only.
#include "Game/spider/SKInsect.h"
#include "Game/spider/SKSpiderGame.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

// Every 30th frame the child taps the first insect in flight.
void tapAnInsect(size_t n) {
    SKSpiderGame* game = SKSpiderGame::shareGame();
    if (!game || n % 30 != 0 || game->getFlyingInsects().empty()) return;
    const stage::Vec2 p = game->getFlyingInsects().front()->convertToWorldSpaceAR(stage::Vec2());
    stage::Director::getInstance()->touchesBegan({0}, {p});
    stage::Director::getInstance()->touchesEnded({0}, {p});
}

const bool registered =
    bench::registerSceneBench({"Spider",
                               [] {
                                   stage::Random::seed(7);
                                   return SKSpiderGame::scene();
                               },
                               10.0, tapAnInsect, 600,
                               [](benchmark::State& state) {
                                   state.counters["insects"] =
                                       static_cast<double>(SKInsect::createdCount());
                               }});

}  // namespace

SCENE_BENCH_MAIN()
