/*
 * Assembles the detector from child sprites and runs its signals: a growing pulse round the coil,
 * and a red blink that hands over to the green light. The child pointers are filled once during
 * init and stay null for a part whose frame is not loaded, so the methods check them before use.
 * Hit tests take place in world space, through the coil's rectangle.
 */
#include "Game/s189sandbeach/ZQToolSprite.h"

#include "Game/s189sandbeach/ZQSandBeachData.h"

using namespace sandbeach;
using namespace stage;

Ptr<ZQToolSprite> ZQToolSprite::CreateSpriteWithFrameName(const std::string& name) {
    auto tool = std::make_shared<ZQToolSprite>();
    if (!tool->initWithFrameName(name)) return nullptr;
    return tool;
}

// Fails only when the body's frame is missing; a missing part is skipped and the detector still
// works without it.
bool ZQToolSprite::initWithFrameName(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) return false;
    setDisplayFrame(frame);
    auto part = [this](const ToolPart& p) -> Sprite* {
        auto sprite = Sprite::createWithSpriteFrameName(p.frame);
        if (!sprite) return nullptr;
        sprite->setPosition(Vec2(p.x, p.y));
        addChild(sprite, p.z, p.tag);
        // The raw pointer stays valid because addChild has made the tool an owner of the sprite.
        return sprite.get();
    };
    redLight = part(kRedLight);
    greenLight = part(kGreenLight);
    coil = part(kCoil);
    part(kHandle);
    pulseCircle = part(kPulse);
    for (Sprite* hidden : {redLight, greenLight, pulseCircle})
        if (hidden) hidden->setVisible(false);
    if (pulseCircle) pulseCircle->setScale(0.1f);
    return true;
}

Rect ZQToolSprite::coilRect() const {
    // Without a coil picture, an empty rectangle at the coil's planned place stands in.
    if (!coil) return Rect(convertToWorldSpace(Vec2(kCoil.x, kCoil.y)), Size());
    const Vec2 centre = convertToWorldSpace(coil->getPosition());
    const Size& size = coil->getContentSize();
    return Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

bool ZQToolSprite::CirecleInsert(const Rect& rect) const {
    return coilRect().intersectsRect(rect);
}

void ZQToolSprite::moreSpriteCircle() {
    if (!pulseCircle) return;
    pulseCircle->stopAllActions();
    // One round takes 2.2 s: 2 s growing and fading together, 0.1 s shrinking back once faded,
    // then a 0.1 s pause.
    pulseCircle->runAction(RepeatForever::create(Sequence::create(
        Show::create(), Spawn::create(ScaleTo::create(2.0f, 1.0f), FadeOut::create(2.0f)),
        ScaleTo::create(0.1f, 0.1f), DelayTime::create(0.1f))));
}

void ZQToolSprite::moreSpriteStop() {
    if (!pulseCircle) return;
    pulseCircle->stopAllActions();
    pulseCircle->setScale(0.5f);
    pulseCircle->setVisible(false);
}

void ZQToolSprite::redLightBlik() {
    if (!redLight) return;
    redLight->stopAllActions();
    // Green follows after about 1.21 s; stopping or restarting red before then cancels the pending
    // handover.
    redLight->runAction(Sequence::create(Show::create(), Blink::create(1.21f, 3), Hide::create(),
                                         CallFunc::create([this] { greenLightBlike(); })));
}

void ZQToolSprite::redLightStop() {
    if (!redLight) return;
    redLight->stopAllActions();
    redLight->setVisible(false);
}

void ZQToolSprite::greenLightBlike() {
    if (!greenLight) return;
    greenLight->stopAllActions();
    greenLight->runAction(
        Sequence::create(Show::create(), DelayTime::create(1.0f), Hide::create()));
}
