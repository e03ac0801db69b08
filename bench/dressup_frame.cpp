// Frame cost of the dress-up game on the headless renderer, in play: the lion's looks, things
// dragged from the wardrobe onto him twice a second, the wardrobe turning, bubbles and effects;
// drawn and update only.
#include "Game/dressup/changeClothesLayer.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

changeClothesLayer* game() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<changeClothesLayer*>(scene->getChildren().front().get());
}

// Every 30 frames a drag from the wardrobe onto the lion; every 4 s the wardrobe turns.
void play(size_t n) {
    static stage::Vec2 from;
    changeClothesLayer* layer = game();
    if (!layer) return;
    stage::Director* director = stage::Director::getInstance();
    const stage::Vec2 lion(880, 260), next(335, 45);
    const size_t phase = n % 30;
    if (n % 240 == 200) {
        director->touchesBegan({0}, {next});
        director->touchesEnded({0}, {next});
    } else if (phase == 0 && !layer->getClothesArray().empty()) {
        const auto& wardrobe = layer->getClothesArray();
        from = wardrobe[n / 30 % wardrobe.size()]->getPosition();
        director->touchesBegan({0}, {from});
    } else if (phase > 0 && phase < 8) {
        director->touchesMoved({0}, {from + (lion - from) * (static_cast<float>(phase) / 7)});
    } else if (phase == 8) {
        director->touchesEnded({0}, {lion});
    }
}

const bool registered = bench::registerSceneBench({"Dressup",
                                                   [] {
                                                       stage::Random::seed(7);
                                                       return changeClothesLayer::scene();
                                                   },
                                                   4.0, play, 600, nullptr});

}  // namespace

SCENE_BENCH_MAIN()
