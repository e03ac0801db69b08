#include "ZQLoadLevelLayer.h"

#include "SKLoading.h"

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
    // Keeps the index inside the five-entry table; a new level needs this limit raised along with
    // the table.
    if (level < 1 || level > 4) return 0;
    return kLevelScene[level];
}

stage::Ptr<stage::Scene> ZQLoadLevelLayer::scene(int level) {
    return stage::Scene::createWith(create(level));
}

stage::Ptr<ZQLoadLevelLayer> ZQLoadLevelLayer::create(int level) {
    return stage::createNode<ZQLoadLevelLayer>(level);
}

bool ZQLoadLevelLayer::init(int level) {
    if (!Layer::init()) return false;
    level_ = level;
    const int value = sceneValueForLevel(level);
    next_ = std::make_unique<NextScene>(value, [value] { return SKLoading::buildScene(value); });
    runAction(stage::waitThen(0.01f, [this] { replace(); }));
    return true;
}

void ZQLoadLevelLayer::onEnter() {
    Layer::onEnter();
}

void ZQLoadLevelLayer::replace() {
    if (sceneValueForLevel(level_) == 0 || replaced_) return;
    if (!next_->preloaded() && waits_++ < kMaxPreloadWaits) {
        runAction(stage::waitThen(1.0f / 60, [this] { replace(); }));
        return;
    }
    if (!builtAhead_) {
        builtAhead_ = true;
        next_->buildAhead();
        runAction(stage::waitThen(1.0f / 60, [this] { replace(); }));
        return;
    }
    replaced_ = true;
    next_->replace();
}
