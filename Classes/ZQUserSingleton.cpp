#include "ZQUserSingleton.h"

#include "JNItools.h"
#include "StandardFade.h"
#include "ZQLoadLevelLayer.h"
#include "stage/base/Singleton.h"
#include "stage/host/Host.h"
#include "stage/sprite/Menu.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/Sprite.h"

namespace {

using Instance = stage::Singleton<ZQUserSingleton>;
// Process-wide, as the host may send a request before the singleton exists.
int gPendingGameRequest = 0;

// The local static registers the hook once, however often this is called. The host's callback
// calls it too, since a request can be stored without an instance.
void registerReset() {
    static const stage::SingletonReset resetHook(&ZQUserSingleton::reset);
}

}  // namespace

ZQUserSingleton* ZQUserSingleton::getInstance() {
    return Instance::get([] { return new ZQUserSingleton; });
}

ZQUserSingleton* ZQUserSingleton::existingInstance() {
    return Instance::existing();
}

int ZQUserSingleton::pendingGameRequest() {
    return gPendingGameRequest;
}

void ZQUserSingleton::reset() {
    Instance::reset();
    gPendingGameRequest = 0;
}

void ZQUserSingleton::openTheLevelGame() {
    if (gPendingGameRequest <= 0 || !launched_) return;
    int level = ZQLoadLevelLayer::levelForCatalogueId(gPendingGameRequest);
    // Cleared before the level is checked, so an unknown id or a scene that can't be made is not
    // tried again.
    gPendingGameRequest = 0;
    if (level == 0) {
        stage::log("ZQUserSingleton: no game for catalogue id; request dropped");
        return;
    }
    if (auto scene = ZQLoadLevelLayer::scene(level))
        stage::Director::getInstance()->replaceScene(scene);
}

void ZQUserSingleton::jniCallBack_openTheLevel(int id) {
    registerReset();
    gPendingGameRequest = id;
    if (auto* user = Instance::existing()) user->openTheLevelGame();
}

void ZQUserSingleton::openStarGame() {
    // Only while a scene is on stage: before the intro video ends there is nothing to replace.
    if (!stage::Director::getInstance()->getRunningScene()) return;
    StandardFade::replaceScene(scenes::kQuiz);
}

void ZQUserSingleton::jniCallBack_openStarGame() {
    if (auto* user = Instance::existing()) user->openStarGame();
}

void ZQUserSingleton::jni_openUsercenter() {
    stage::host::callStaticVoid(kHostUserPluginClass, "sendMSG_openUsercenter", "()V");
}

stage::MenuItemSprite* ZQUserSingleton::createZQMenuItemImage(
    const char* normalImage, const char* pressedImage, stage::Vec2 anchor, float pressedScaleX,
    float pressedScaleY, stage::Node* parent, Selector selector, int z, int tag) {
    auto normal = stage::Sprite::create(normalImage);
    auto pressed = stage::Sprite::create(pressedImage);
    // Nothing has been added to the parent yet when this returns null.
    if (!normal || !pressed || !parent) return nullptr;
    auto item = stage::MenuItemSprite::create(normal, pressed, [selector](stage::Node* sender) {
        if (selector) selector(sender);
    });
    if (!item) return nullptr;
    stage::Size size = item->getContentSize();
    // Anchor and position move together, so the unscaled pictures stay in place and only the
    // pressed one grows or shrinks about the pivot. A 100 x 60 item with anchor (0.5, 1) has its
    // pivot at (50, 60).
    stage::Vec2 pivot(size.width * anchor.x, size.height * anchor.y);
    normal->setAnchorPoint(anchor);
    normal->setPosition(pivot);
    pressed->setAnchorPoint(anchor);
    pressed->setPosition(pivot);
    pressed->setScaleX(pressedScaleX);
    pressed->setScaleY(pressedScaleY);
    auto menu = stage::Menu::create(item);
    menu->setAnchorPoint(stage::Vec2(0, 0));
    // At the parent's origin, so the caller can position the item in the parent's coordinates.
    menu->setPosition(stage::Vec2(0, 0));
    parent->addChild(menu, z, tag);
    return item.get();
}
