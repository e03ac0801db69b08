/*
 * Turns a host's catalogue id or a level number into the scene of a game and switches to it. The
 * steps are id to level, level to scene number, then SKLoading builds the scene; 0 means unknown
 * at each lookup and ends in no switch. Id 68, for example, gives level 3 and so the supermarket.
 */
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
    runAction(stage::waitThen(0.01f, [this] { replace(); }));
    return true;
}

void ZQLoadLevelLayer::onEnter() {
    Layer::onEnter();
}

void ZQLoadLevelLayer::replace() {
    int value = sceneValueForLevel(level_);
    if (value == 0) return;
    if (auto next = SKLoading::buildScene(value))
        stage::Director::getInstance()->replaceScene(next);
}
