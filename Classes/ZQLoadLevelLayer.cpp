#include "ZQLoadLevelLayer.h"

#include "SKLoading.h"

namespace {

struct CatalogueRow {
    int catalogueId;
    int level;
};
constexpr CatalogueRow kCatalogue[] = {{67, 1}, {66, 2}, {68, 3}, {73, 4}};

// Level number -> the loading screen's scene number of the same game.
constexpr int kLevelScene[] = {0, 5, 9, 6, 3};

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
    auto scene = stage::Scene::create();
    auto layer = create(level);
    if (scene && layer) scene->addChild(layer);
    return scene;
}

stage::Ptr<ZQLoadLevelLayer> ZQLoadLevelLayer::create(int level) {
    auto layer = std::make_shared<ZQLoadLevelLayer>();
    if (!layer->init(level)) return nullptr;
    return layer;
}

bool ZQLoadLevelLayer::init(int level) {
    if (!Layer::init()) return false;
    level_ = level;
    runAction(stage::Sequence::create(stage::DelayTime::create(0.01f),
                                      stage::CallFunc::create([this] { replace(); })));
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
