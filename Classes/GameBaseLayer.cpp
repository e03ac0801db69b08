/*
 * Gives a game its home button, back key and word sheet, and sends both ways out through
 * homeMenuClick, so an override of that one method changes them together.
 */
#include "GameBaseLayer.h"

#include "PersonalApi.h"
#include "SceneNumbers.h"
#include "StandardFade.h"

bool GameBaseLayer::init() {
    if (!Layer::init()) return false;
    // The lambda calls through the virtual table, so an override would be honoured.
    auto item = stage::MenuItemImage::create(kHomeImage, kHomeImage,
                                             [this](stage::Node*) { homeMenuClick(); });
    // A null item leaves the menu null too, and init still succeeds without the button.
    if (auto menu = item ? stage::Menu::create(item) : nullptr) {
        menu->setPosition(stage::Vec2(kHomeX, kHomeY));
        addChild(menu, kHomeZ, kTagHomeMenu);
    } else {
        stage::log("GameBaseLayer: no home button (%s); the back key still leaves", kHomeImage);
    }
    // Read for the games that use it; nothing here depends on it.
    (void)stage::UserDefault::getInstance()->getIntegerForKey("gameLanguage", 0);
    loadSpriteSheet(kWordSheet);
    return true;
}

void GameBaseLayer::onEnter() {
    setKeypadEnabled(true);
    Layer::onEnter();
}

void GameBaseLayer::onExit() {
    Layer::onExit();
}

void GameBaseLayer::keyBackClicked() {
    homeMenuClick();
}

void GameBaseLayer::homeMenuClick() {
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    // Effects stop before the click is played; the other way round the click would be cut off at
    // once.
    audio->stopAllEffects();
    audio->playEffect(kClick);
    audio->stopBackgroundMusic();
    StandardFade::replaceScene(scenes::kLevelMap);
}

void GameBaseLayer::init_Action(const std::string& name, int count, stage::Node* node, bool forever,
                                int reverse, float delay) {
    PersonalApi::runFrameAnimation(name, count, node, forever, reverse, delay);
}

void GameBaseLayer::removeSprite(stage::Node* sprite) {
    // Cleanup also ends the sprite's actions, and a null sprite is accepted.
    if (sprite) sprite->removeFromParentAndCleanup(true);
}
