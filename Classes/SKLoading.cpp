#include "SKLoading.h"

#include <map>

#include "Game/restaurant/Restanrant_TestLayer.h"
#include "Game/spider/SKSpiderGame.h"
#include "Game/swimming/CZQSCSwimming.h"
#include "PlaceholderLayer.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayer.h"
#include "stage/sprite/Sprite.h"

namespace {

using stage::Ptr;
using stage::Scene;

// One row per scene number. A row with a null builder is a scene not built yet: the loading
// screen shows a placeholder for it.
struct SceneRow {
    int value;
    SKLoading::SceneBuilder build;
    const char* name;
};

constexpr SceneRow kScenes[] = {
    {2, [] { return ZQMainLayer::scene(true); }, "home screen"},
    {3, nullptr, "beach game"},  // ZQSandBeach::scene()
    {4, [] { return ZQMarvoChooseLayer::scene(); }, "level map"},
    {5, nullptr, "dress-up game"},             // changeClothesLayer::scene()
    {6, nullptr, "supermarket game"},          // Marvo_ShoppingLayer::scene()
    {7, nullptr, "ice-cream and juice game"},  // ZQIcecream_JuiceLayer::scene()
    {8, [] { return CZQSCSwimming::scene(); }, "swimming-pool game"},
    {9, [] { return SKSpiderGame::scene(); }, "spider game"},
    {11, [] { return Restanrant_TestLayer::scene(); }, "restaurant quiz"},
};

const SceneRow* findRow(int value) {
    for (const SceneRow& row : kScenes)
        if (row.value == value) return &row;
    return nullptr;
}

std::map<int, std::function<Ptr<Scene>()>>& overrides() {
    static std::map<int, std::function<Ptr<Scene>()>> table;
    return table;
}

}  // namespace

Ptr<Scene> SKLoading::scene(int sceneValue) {
    auto scene = Scene::create();
    auto layer = create(sceneValue);
    if (scene && layer) scene->addChild(layer);
    return scene;
}

Ptr<SKLoading> SKLoading::create(int sceneValue) {
    auto layer = std::make_shared<SKLoading>();
    if (!layer->init(sceneValue)) return nullptr;
    return layer;
}

bool SKLoading::init(int sceneValue) {
    if (!Layer::init()) return false;
    SCENE_VALUE = sceneValue;
    if (auto backdrop = stage::Sprite::create("publicImage/loadingbg.jpg")) {
        backdrop->setPosition(stage::Vec2(640, 384));
        addChild(backdrop);
    }
    runAction(stage::Sequence::create(stage::DelayTime::create(1.5f),
                                      stage::CallFunc::create([this] { replace(); })));
    return true;
}

void SKLoading::replace() {
    if (auto next = buildScene(SCENE_VALUE)) stage::Director::getInstance()->replaceScene(next);
}

Ptr<Scene> SKLoading::buildScene(int sceneValue) {
    auto over = overrides().find(sceneValue);
    if (over != overrides().end()) return over->second();
    const SceneRow* row = findRow(sceneValue);
    if (!row) {
        stage::log("SKLoading: no scene for scene number %d", sceneValue);
        return nullptr;
    }
    if (row->build) return row->build();
    return PlaceholderLayer::scene(row->name);
}

bool SKLoading::hasScene(int sceneValue) {
    if (overrides().count(sceneValue)) return true;
    const SceneRow* row = findRow(sceneValue);
    return row && row->build;
}

void SKLoading::overrideScene(int sceneValue, std::function<Ptr<Scene>()> builder) {
    static const bool registered = [] {
        stage::registerSingletonReset([] { overrides().clear(); });
        return true;
    }();
    (void)registered;
    if (builder)
        overrides()[sceneValue] = std::move(builder);
    else
        overrides().erase(sceneValue);
}
