#include "SKLoading.h"

#include <map>

#include "AssetNames.h"
#include "Game/dressup/changeClothesLayer.h"
#include "Game/icecream/ZQIcecream_JuiceLayer.h"
#include "Game/restaurant/Restanrant_TestLayer.h"
#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/spider/SKSpiderGame.h"
#include "Game/swimming/CZQSCSwimming.h"
#include "ScenePreload.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayer.h"
#include "stage/io/AssetParts.h"
#include "stage/sprite/Sprite.h"

namespace {

using stage::Ptr;
using stage::Scene;

// One row per scene number.
struct SceneRow {
    int value;
    SKLoading::SceneBuilder build;
};

// A new game is one row here: its scene number (SceneNumbers.h) and its scene().
constexpr SceneRow kScenes[] = {
    {scenes::kHome, [] { return ZQMainLayer::scene(true); }},
    {scenes::kBeach, [] { return ZQSandBeach::scene(); }},
    {scenes::kLevelMap, [] { return ZQMarvoChooseLayer::scene(); }},
    {scenes::kDressUp, [] { return changeClothesLayer::scene(); }},
    {scenes::kSupermarket, [] { return Marvo_ShoppingLayer::scene(); }},
    {scenes::kIcecream, [] { return ZQIcecream_JuiceLayer::scene(); }},
    {scenes::kSwimming, [] { return CZQSCSwimming::scene(); }},
    {scenes::kSpider, [] { return SKSpiderGame::scene(); }},
    {scenes::kQuiz, [] { return Restanrant_TestLayer::scene(); }},
};

// Linear search that returns the first match, so a second row with the same number would never be
// reached. Null means the number is not in the table.
const SceneRow* findRow(int value) {
    for (const SceneRow& row : kScenes)
        if (row.value == value) return &row;
    return nullptr;
}

// The table is a function-local static, so it is constructed on first use and shared by
// buildScene(), hasScene() and overrideScene().
std::map<int, std::function<Ptr<Scene>()>>& overrides() {
    static std::map<int, std::function<Ptr<Scene>()>> table;
    return table;
}

}  // namespace

Ptr<Scene> SKLoading::scene(int sceneValue) {
    return Scene::createWith(create(sceneValue));
}

Ptr<SKLoading> SKLoading::create(int sceneValue) {
    return stage::createNode<SKLoading>(sceneValue);
}

bool SKLoading::init(int sceneValue) {
    if (!Layer::init()) return false;
    SCENE_VALUE = sceneValue;
    if (auto backdrop = stage::Sprite::create(assets::publicImage::loadingbg_jpg)) {
        backdrop->setPosition(stage::Vec2(640, 384));
        addChild(backdrop);
    }
    // The backdrop's 1.5 s are spent getting the next scene's pictures ready. The scene is
    // built in the backdrop's last frame, so that its own first frame only enters and draws it.
    folders_ = ScenePreload::allFoldersOf(sceneValue);
    stage::AssetParts::fetch(folders_);
    next_ = std::make_unique<NextScene>(sceneValue, [this] { return buildTarget(); });
    runAction(stage::waitThen(kBackdropSeconds - kFrame, [this] { buildWhenReady(); }));
    return true;
}

// The page in a browser may still be downloading the scene's pictures and sounds (a game comes
// when it is first opened): the backdrop stays, frame by frame, until they are in.
void SKLoading::buildWhenReady() {
    if (!stage::AssetParts::ready(folders_)) {
        runAction(stage::waitThen(kFrame, [this] { buildWhenReady(); }));
        return;
    }
    next_->buildAhead();
    runAction(stage::waitThen(kFrame, [this] { replace(); }));
}

stage::Ptr<stage::Scene> SKLoading::buildTarget() const {
    auto next = buildScene(SCENE_VALUE);
    if (!next) {
        // Never leave the child on the backdrop with no way out: the level map instead, or the
        // home screen when the map itself failed.
        const int fallback = SCENE_VALUE == scenes::kLevelMap ? scenes::kHome : scenes::kLevelMap;
        stage::log("SKLoading: scene number %d could not be built; showing scene number %d",
                   SCENE_VALUE, fallback);
        next = buildScene(fallback);
    }
    return next;
}

void SKLoading::replace() {
    next_->replace();
}

void SKLoading::keepBackdrop() {
    stage::TextureCache::getInstance()->keep(assets::publicImage::loadingbg_jpg);
}

Ptr<Scene> SKLoading::buildScene(int sceneValue) {
    auto over = overrides().find(sceneValue);
    if (over != overrides().end()) return over->second();
    const SceneRow* row = findRow(sceneValue);
    if (!row) {
        stage::log("SKLoading: no scene for scene number %d", sceneValue);
        return nullptr;
    }
    return row->build();
}

std::vector<int> SKLoading::sceneNumbers() {
    std::vector<int> values;
    for (const SceneRow& row : kScenes) values.push_back(row.value);
    return values;
}

void SKLoading::overrideScene(int sceneValue, std::function<Ptr<Scene>()> builder) {
    // Being static, the hook is constructed once, on the first call, however many overrides
    // follow.
    static const stage::SingletonReset resetHook([] { overrides().clear(); });
    // An empty builder removes the override, so the table's row applies again.
    if (builder)
        overrides()[sceneValue] = std::move(builder);
    else
        overrides().erase(sceneValue);
}
