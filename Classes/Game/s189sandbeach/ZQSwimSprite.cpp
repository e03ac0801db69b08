/*
 * Runs a swim ring's motions one at a time. A push or a spring home stops whatever is running, and
 * the action tags tell springHome which motion is under way. The last rocking angles and timing
 * are kept so that rocking can resume after the bounce.
 */
#include "Game/s189sandbeach/ZQSwimSprite.h"

using namespace stage;

namespace {

// Action tags: rocking, springing home.
constexpr int kTagRock = 1, kTagSpring = 2;

}  // namespace

Ptr<ZQSwimSprite> ZQSwimSprite::createWithSpriteFrameName(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    auto ring = create();
    ring->setDisplayFrame(frame);
    return ring;
}

Ptr<ZQSwimSprite> ZQSwimSprite::create() {
    return std::make_shared<ZQSwimSprite>();
}

void ZQSwimSprite::rock(float firstAngle, float secondAngle, float seconds) {
    firstAngle_ = firstAngle;
    secondAngle_ = secondAngle;
    rockSeconds_ = seconds;
    auto swing = RepeatForever::create(Sequence::create(RotateTo::create(seconds, firstAngle),
                                                        RotateTo::create(seconds, secondAngle)));
    swing->setTag(kTagRock);
    runAction(swing);
}

void ZQSwimSprite::pushBy(float dy) {
    // Clearing the actions drops both tags, so a later springHome passes its two checks and brings
    // the ring back from wherever the push left it.
    stopAllActions();
    runAction(MoveBy::create(0.1f, Vec2(0, dy)));
}

void ZQSwimSprite::springHome() {
    // Repeated calls must not restart the one-second bounce, or the ring would never land.
    if (getActionByTag(kTagSpring)) return;
    if (getActionByTag(kTagRock) && getPosition() == homePosition) return;
    stopAllActions();
    auto back = Sequence::create(EaseBounceOut::create(MoveTo::create(1.0f, homePosition)),
                                 CallFunc::create([this] {
                                     // Zero seconds, the value before rock is called, leaves the
                                     // ring still.
                                     if (rockSeconds_ > 0)
                                         rock(firstAngle_, secondAngle_, rockSeconds_);
                                 }));
    back->setTag(kTagSpring);
    runAction(back);
}

Rect ZQSwimSprite::worldBox() const {
    return nodeToWorldTransform().apply(Rect(Vec2(), getContentSize()));
}
