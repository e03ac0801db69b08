#include "PlaceholderLayer.h"

#include "AssetNames.h"
#include "SKLoading.h"
#include "StandardFade.h"
#include "ZQUserSingleton.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/Sprite.h"

using stage::Ptr;
using stage::Scene;

Ptr<Scene> PlaceholderLayer::scene(const std::string& name) {
    auto scene = Scene::create();
    auto layer = create(name);
    if (scene && layer) scene->addChild(layer);
    return scene;
}

Ptr<PlaceholderLayer> PlaceholderLayer::create(const std::string& name) {
    return stage::createNode<PlaceholderLayer>(name);
}

bool PlaceholderLayer::init(const std::string& name) {
    if (!Layer::init()) return false;
    name_ = name;
    stage::log("placeholder scene for the %s", name.c_str());
    // Each picture is added only if its sprite could be made, so a missing image does not stop the
    // home button from being created.
    if (auto backdrop = stage::Sprite::create(assets::publicImage::loadingbg_jpg)) {
        backdrop->setPosition(stage::Vec2(640, 384));
        addChild(backdrop, 0);
    }
    if (auto card = stage::Sprite::create(assets::mainScene::image::comingsoon_png)) {
        card->setPosition(stage::Vec2(640, 384));
        addChild(card, 1, kTagCard);
    }
    auto item = ZQUserSingleton::createZQMenuItemImage(
        assets::publicImage::pubback_png, assets::publicImage::pubback_png, stage::Vec2(0.5f, 0.5f),
        1.1f, 1.1f, this, [this](stage::Node*) { goHome(); }, 10, kTagHomeButton);
    if (item) item->setPosition(stage::Vec2(83, 696));
    return true;
}

void PlaceholderLayer::onEnter() {
    setKeypadEnabled(true);
    Layer::onEnter();
}

void PlaceholderLayer::keyBackClicked() {
    goHome();
}

int PlaceholderLayer::homeSceneValue() {
    // Scene number 4 when the map has a builder or an override, otherwise 2, so the button never
    // leads to a placeholder for the map.
    return SKLoading::hasScene(scenes::kLevelMap) ? scenes::kLevelMap : scenes::kHome;
}

void PlaceholderLayer::goHome() {
    StandardFade::replaceScene(homeSceneValue());
}
