// Frame cost of the ice-cream shop on the headless renderer, in play: the lion waiting at the
// counter in the rain, the cone on its stand, a scoop dragged from the counter every second;
// drawn and update only (beside the spider game's).
#include "Game/icecream/ZQIcecream_JuiceLayer.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

void press(stage::Vec2 p) {
    stage::Director::getInstance()->touchesBegan({0}, {p});
}
void move(stage::Vec2 p) {
    stage::Director::getInstance()->touchesMoved({0}, {p});
}
void lift(stage::Vec2 p) {
    stage::Director::getInstance()->touchesEnded({0}, {p});
}

// The child's input before frame n: the ice-cream sign once it has landed, the cone onto the
// stand, rain, then from 12 s on a scoop picked up every second, carried for half a second and
// dropped back on the counter (so the cone never fills and the shop stays busy).
void play(size_t n) {
    const stage::Vec2 sign{954, 529}, cone{155, 132}, holder{775, 401}, weather{1226, 722};
    if (n == 366) press(sign);
    if (n == 367) lift(sign);
    if (n == 462) press(cone);
    if (n == 463) move(holder);
    if (n == 464) lift(holder);
    if (n == 620) press(weather);
    if (n == 621) lift(weather);
    if (n < 720) return;
    const size_t t = n % 60;
    const float step = static_cast<float>(t);
    if (t == 0) press({451, 132});
    if (t > 0 && t < 30) move({451 + step * 10, 132 + step * 8});
    if (t == 30) lift({500, 300});
}

const bool registered = bench::registerSceneBench({"Icecream",
                                                   [] {
                                                       stage::Random::seed(7);
                                                       return ZQIcecream_JuiceLayer::scene();
                                                   },
                                                   12.0, play, 600, nullptr});

}  // namespace

SCENE_BENCH_MAIN()
