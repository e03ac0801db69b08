/*
 * Draws rain as one sprite that swaps between two frames on a timer, carrying a splash child that
 * is moved in step. The caller fades the streaks themselves; bubbleFadeIn and bubbleFadeOut run
 * the timer and fade just the splash.
 */
#include "Game/s189sandbeach/ZQRainSprite.h"

#include "Game/s189sandbeach/ZQSandBeachData.h"

using namespace sandbeach;
using namespace stage;

Ptr<ZQRainSprite> ZQRainSprite::CreateSpriteWithFileName(const std::string& name) {
    auto rain = std::make_shared<ZQRainSprite>();
    if (!rain->initWithFileName(name)) return nullptr;
    return rain;
}

bool ZQRainSprite::initWithFileName(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) return false;
    setDisplayFrame(frame);
    setAnchorPoint(Vec2(0, 0));
    secondFrame = false;
    if (auto drops = Sprite::createWithSpriteFrameName(kSplash)) {
        drops->setPosition(Vec2(kSplashX[0], kSplashStartY));
        drops->setOpacity(0);
        addChild(drops);
        splash = drops.get();
    }
    return true;
}

void ZQRainSprite::changeRain(float) {
    secondFrame = !secondFrame;
    const int i = secondFrame ? 1 : 0;
    // The flag has flipped already, so a missing frame leaves the old streaks while the splash
    // still moves to place i.
    if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(kRainFrames[i]))
        setDisplayFrame(frame);
    if (splash) splash->setPosition(Vec2(kSplashX[i], kSplashY[i]));
}

void ZQRainSprite::bubbleFadeIn() {
    schedule(&ZQRainSprite::changeRain, kRainInterval);
    if (!splash) return;
    // Drops a half-run fade, which would otherwise fight this one over the opacity.
    splash->stopAllActions();
    splash->runAction(FadeIn::create(1.0f));
}

void ZQRainSprite::bubbleFadeOut() {
    unschedule(&ZQRainSprite::changeRain);
    if (!splash) return;
    splash->stopAllActions();
    splash->runAction(FadeOut::create(1.0f));
}
