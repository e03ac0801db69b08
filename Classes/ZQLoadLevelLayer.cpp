#include "ZQLoadLevelLayer.h"

#include "SKLoading.h"
#include "ScenePreload.h"

namespace {

struct CatalogueRow {
    int catalogueId;
    int level;
};
constexpr CatalogueRow kCatalogue[] = {{67, 1}, {66, 2}, {68, 3}, {73, 4}};

// Level number -> the loading screen's scene number of the same game.
constexpr int kLevelScene[] = {0, scenes::kDressUp, scenes::kSpider, scenes::kSupermarket,
                               scenes::kBeach};

// Frames the switch waits at most for the preload (2 s): a stalled one must not keep the child
// on an empty screen.
constexpr int kMaxPreloadWaits = 120;

}  // namespace

int ZQLoadLevelLayer::levelForCatalogueId(int id) {
    for (const CatalogueRow& row : kCatalogue)
        if (row.catalogueId == id) return row.level;
    return 0;
}

int ZQLoadLevelLayer::sceneValueForLevel(int level) {
    if (level < 1 || level > 4) return 0;
    return kLevelScene[level];
}

stage::Ptr<stage::Scene> ZQLoadLevelLayer::scene(int level) {
    return stage::Scene::createWith(create(level));
}

stage::Ptr<ZQLoadLevelLayer> ZQLoadLevelLayer::create(int level) {
    return stage::createNode<ZQLoadLevelLayer>(level);
}

ZQLoadLevelLayer::~ZQLoadLevelLayer() {
    if (preload_) preload_->releaseUnused();
}

bool ZQLoadLevelLayer::init(int level) {
    if (!Layer::init()) return false;
    level_ = level;
    preload_ = ScenePreload::start(sceneValueForLevel(level));
    runAction(stage::waitThen(0.01f, [this] { replace(); }));
    return true;
}

void ZQLoadLevelLayer::onEnter() {
    Layer::onEnter();
}

void ZQLoadLevelLayer::replace() {
    int value = sceneValueForLevel(level_);
    if (value == 0) return;
    if (preload_ && !preload_->done() && waits_++ < kMaxPreloadWaits) {
        runAction(stage::waitThen(1.0f / 60, [this] { replace(); }));
        return;
    }
    if (!builtAhead_ && preload_) {
        builtAhead_ = true;
        built_ = SKLoading::buildScene(value);
        runAction(stage::waitThen(1.0f / 60, [this] { replace(); }));
        return;
    }
    auto next = builtAhead_ ? std::move(built_) : SKLoading::buildScene(value);
    built_ = nullptr;
    ScenePreload::releaseAfterEntry(std::move(preload_));
    if (next) stage::Director::getInstance()->replaceScene(next);
}
