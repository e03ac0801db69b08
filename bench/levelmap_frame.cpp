// Frame cost of the level map on the headless renderer: the whole map built from the asset pack,
// every decoration animating, at offsets spread along the map; drawn and update only.
#include "ZQMarvoChooseLayer.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

// Offsets the frames cycle through: the start, two middles, the end.
constexpr float kOffsets[] = {0, -1300, -2600, -3930};

// The map being measured (the benchmark builds a new one for each run).
ZQMarvoChooseLayer* map = nullptr;

stage::Ptr<stage::Scene> build() {
    auto scene = ZQMarvoChooseLayer::scene();
    map = scene ? dynamic_cast<ZQMarvoChooseLayer*>(scene->getChildren().front().get()) : nullptr;
    return scene;
}

void scrollTo(size_t n) {
    if (map)
        map->getScrollView()->setContentOffset(stage::Vec2(kOffsets[n % std::size(kOffsets)], 0));
}

const bool registered = bench::registerSceneBench({"LevelMap", build, 0.0, scrollTo});

}  // namespace

SCENE_BENCH_MAIN()
