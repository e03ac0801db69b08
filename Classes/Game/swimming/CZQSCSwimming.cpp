#include "Game/swimming/CZQSCSwimming.h"

#include "Game/swimming/CZQSCSwimmingData.h"
#include "PersonalApi.h"

using namespace swimming;
using stage::Node;
using stage::Ptr;
using stage::Vec2;

namespace {

stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

}  // namespace

Ptr<stage::Scene> CZQSCSwimming::scene() {
    return stage::Scene::createWith(create());
}

Ptr<CZQSCSwimming> CZQSCSwimming::create() {
    return stage::createNode<CZQSCSwimming>();
}

bool CZQSCSwimming::init() {
    using namespace stage;
    if (!GameBaseLayer::init()) return false;
    audio()->preloadBackgroundMusic(kMusic);
    poolBatch = PersonalApi::addBatchNode(kPoolSheet, this, kPoolZ, 0);
    boardBatch = PersonalApi::addBatchNode(kBoardSheet, this, kBoardZ, 0);
    if (!poolBatch || !boardBatch) {
        log("CZQSCSwimming: the pool's sheets are missing; the pool stays empty");
        return true;
    }
    if (auto back = Sprite::create(kBackground)) {
        back->setPosition(Vec2(640, 384));
        back->setScaleX(kBackgroundScaleX);
        addChild(back, kBackgroundZ);
    }
    PersonalApi::creatSpriteByPlistNew(kLayout, kSpriteList, poolBatch);
    for (size_t i = 0; i < roomPoints.size(); ++i)
        roomPoints[i] = Vec2(kRoomPoints[i].x, kRoomPoints[i].y);
    createBoardWord();
    initSprite();
    randomShowLion();

    doorsReady = duckReady = boatReady = beeReady = true;
    rabbitReady = elephantReady = mouseReady = catReady = true;
    lionSideReady = lionBoardReady = true;
    rabbitForward = umbrellaOpen = prop101Home = prop102Home = prop103Home = chairHome = true;
    iceLicks = 0;
    return true;
}

void CZQSCSwimming::onEnter() {
    audio()->playBackgroundMusic(kMusic, true);
    enableTargetedTouches(0, false);
    GameBaseLayer::onEnter();
}

void CZQSCSwimming::onExit() {
    // Only this layer's touches: the other delegates unregister themselves as they leave.
    setTouchEnabled(false);
    GameBaseLayer::onExit();
}

stage::Sprite* CZQSCSwimming::pool(int tag) const {
    return poolBatch ? poolBatch->getChildByTag<stage::Sprite>(tag) : nullptr;
}

stage::Sprite* CZQSCSwimming::board(int tag) const {
    return boardBatch ? boardBatch->getChildByTag<stage::Sprite>(tag) : nullptr;
}

bool CZQSCSwimming::isReady(int tag) const {
    switch (tag) {
        case kBee:
            return beeReady;
        case kRabbit:
            return rabbitReady;
        case kElephant:
            return elephantReady;
        case kMouse:
            return mouseReady;
        case kCat:
            return catReady;
        case kLionSide:
            return lionSideReady;
        case kLionBoard:
            return lionBoardReady;
        case kDuck:
            return duckReady;
        case kBoat:
            return boatReady;
        default:
            return tag >= kDoorOne && tag <= kDoorFour && doorsReady;
    }
}

void CZQSCSwimming::createBoardWord() {
    const int language = stage::UserDefault::getInstance()->getIntegerForKey(kLanguageKey, 0);
    PersonalApi::creatWordBoardsByPlist(
        kLayout, language == kLanguageEnglish ? kBoardsEnglish : kBoardsChinese, boardBatch);
}

void CZQSCSwimming::initSprite() {
    using namespace stage;
    for (const Bob& bob : kBobs) {
        if (Sprite* thing = pool(bob.tag))
            thing->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(bob.out, Vec2(bob.dx, bob.dy)),
                                 MoveBy::create(bob.back, Vec2(-bob.dx, -bob.dy)))));
    }
    beeSpriteAction();
    mouseSpriteAction();
}

void CZQSCSwimming::randomShowLion() {
    setCanTouch(pool((stage::arc4random() & 1) ? kLionBoard : kLionSide));
}

// ---- touches ----

bool CZQSCSwimming::ccTouchBegan(stage::Touch* touch) {
    if (!poolBatch || poolBatch->getChildrenCount() == 0) return false;
    const Vec2 point = poolBatch->convertTouchToNodeSpace(touch);
    // A copy: rules add and remove children (bubbles, rooms) while the loop runs.
    const std::vector<Ptr<Node>> children = poolBatch->getChildren();
    for (const Ptr<Node>& child : children) {
        touchedSprite = child.get();
        if (!child->boundingBox().containsPoint(point)) continue;
        auto* sprite = dynamic_cast<stage::Sprite*>(child.get());
        if (!sprite) continue;
        touchedTag = sprite->getTag();
        bool stop = false;
        if (touchRule(sprite, stop)) {
            // The release belongs to this finger: others may press and lift meanwhile.
            heldBy[touch->getId()] = sprite;
            return true;
        }
        if (stop) return false;
    }
    return false;
}

void CZQSCSwimming::ccTouchMoved(stage::Touch*) {}

void CZQSCSwimming::ccTouchEnded(stage::Touch* touch) {
    release(touch->getId());
}

void CZQSCSwimming::ccTouchCancelled(stage::Touch* touch) {
    // A lost finger lets go as a lifted one does, so the duck does not stay under water.
    release(touch->getId());
}

bool CZQSCSwimming::touchRule(stage::Sprite* sprite, bool& stop) {
    using namespace stage;
    const int tag = sprite->getTag();
    if (tag >= kFirstBubble) {
        popBubble(sprite);
        return false;
    }
    switch (tag) {
        case kBee:
            if (!beeReady) return false;
            beeReady = false;
            audio()->playEffect(kBuzz);
            sprite->runAction(
                Sequence::create(MoveBy::create(1, Vec2(150, 0)),
                                 waitThenWithNode(0, [this](Node* bee) { flyBack(bee); })));
            return false;
        case kRabbit:
            touchAnimal(sprite, rabbitReady);
            return false;
        case kElephant:
            touchAnimal(sprite, elephantReady);
            return false;
        case kMouse:
            touchAnimal(sprite, mouseReady);
            return false;
        case kCat:
            touchAnimal(sprite, catReady);
            return false;
        case kLionSide:
            if (sprite->isVisible()) touchAnimal(sprite, lionSideReady);
            return false;
        case kLionBoard:
            if (sprite->isVisible()) touchAnimal(sprite, lionBoardReady);
            return false;
        case kDuck:
            return sprite->isVisible() && touchDuck(sprite);
        case kBoat:
            if (!boatReady) return false;
            boatReady = false;
            audio()->playEffect(kShipMove);
            sprite->runAction(Sequence::create(
                MoveBy::create(1.5f, Vec2(-65, 0)),
                CallFuncN::create([this](Node* n) { spriteAction1(n); }), DelayTime::create(1.5f),
                CallFuncN::create([this](Node* n) { spriteAction2(n); })));
            return false;
        case kBall:
            if (!sprite->isVisible()) return false;
            audio()->playEffect(kBallClip);
            sprite->setPositionY(sprite->getPositionY() - kBallPress);
            return true;
        case kIceCream:
            if (sprite->isVisible()) lickIceCream(sprite);
            return false;
        case kDrink:
            if (!sprite->isVisible()) return false;
            sprite->setVisible(false);
            audio()->playEffect(kDrinkClip);
            sprite->runAction(waitThenWithNode(4, [this](Node* n) { showSprite(n); }));
            return false;
        case kProp101:
        case kProp102:
        case kProp103:
            toggleProp(sprite);
            return false;
        case kChair:
            toggleChair(sprite);
            return false;
        case kRockChair1:
        case kRockChair2:
            audio()->playEffect(kChairClip);
            sprite->runAction(Repeat::create(
                Sequence::create(RotateTo::create(0.05f, 5), RotateTo::create(0.1f, -10),
                                 RotateTo::create(0.05f, 5)),
                3));
            return false;
        case kUmbrella:
            toggleUmbrella(sprite);
            return false;
        default:
            if (tag >= kDoorOne && tag <= kDoorFour) touchDoor(sprite, stop);
            return false;
    }
}

void CZQSCSwimming::touchDoor(stage::Sprite* door, bool& stop) {
    using namespace stage;
    const int tag = door->getTag();
    if (!doorsReady) {
        if (tag != lastDoor) audio()->playEffect(kKnock);
        return;
    }
    doorsReady = false;
    lastDoor = tag;
    const int scene = static_cast<int>(stage::arc4random() & 3);
    randomShowAnimal(scene, tag - 1);
    const assets::FrameRun& frames = kDoorFrames[tag - 1];
    door->runAction(
        PersonalApi::getActionByArray(frames.count, frames.prefix, 1, false, false, 0.15f, 0, 1));
    door->runAction(Sequence::create(
        DelayTime::create(2.5f), CallFuncN::create([this](Node* n) { reversedDoorAction(n); }),
        DelayTime::create(0.8f), CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    audio()->playEffect(kRoomSounds[scene]);
    door->runAction(Sequence::create(DelayTime::create(0.6f),
                                     CallFuncN::create([this](Node* n) { showBoardAndVideo(n); })));
    stop = true;
}

void CZQSCSwimming::touchAnimal(stage::Sprite* animal, bool& ready) {
    using namespace stage;
    if (!ready) return;
    ready = false;
    if (animal->getTag() == kMouse) animal->stopAllActions();
    animal->runAction(Sequence::create(CallFuncN::create([this](Node* n) { showBoardAndVideo(n); }),
                                       DelayTime::create(2),
                                       CallFuncN::create([this](Node* n) { animalActions(n); })));
}

bool CZQSCSwimming::touchDuck(stage::Sprite* duck) {
    using namespace stage;
    if (!duckReady) return false;
    duckReady = false;
    if ((stage::arc4random() & 1) == 0) {
        duckHome = duck->getPosition();
        duckDive = duck->runAction(MoveBy::create(0.1f, Vec2(0, -kDuckDive)));
        return true;
    }
    audio()->playEffect(kShipMove);
    duck->runAction(Sequence::create(MoveBy::create(1.5f, Vec2(-95, 0)),
                                     CallFuncN::create([this](Node* n) { spriteAction1(n); }),
                                     DelayTime::create(1.5f),
                                     CallFuncN::create([this](Node* n) { spriteAction2(n); })));
    return false;
}

void CZQSCSwimming::lickIceCream(stage::Sprite* ice) {
    using namespace stage;
    ++iceLicks;
    audio()->playEffect(kLick);
    if (iceLicks < 3) {
        showFrame(ice, kIceCreamFrames[iceLicks]);
        return;
    }
    iceLicks = 0;
    ice->setVisible(false);
    showFrame(ice, kIceCreamFrames[0]);
    ice->runAction(stage::waitThenWithNode(4, [this](Node* n) { showSprite(n); }));
}

void CZQSCSwimming::toggleProp(stage::Sprite* prop) {
    audio()->playEffect(kPropClip);
    const int tag = prop->getTag();
    bool& home = tag == kProp101 ? prop101Home : tag == kProp102 ? prop102Home : prop103Home;
    home = !home;
    for (const Prop& p : kProps) {
        if (p.tag != tag) continue;
        const Pose& pose = home ? p.home : p.away;
        prop->setPosition(Vec2(pose.x, pose.y));
        prop->setRotation(pose.rotation);
    }
}

void CZQSCSwimming::toggleChair(stage::Sprite* chair) {
    using namespace stage;
    audio()->playEffect(kChairClip);
    if (chairHome) {
        chairHome = false;
        chair->setPosition(Vec2(kChairAway.x, kChairAway.y));
        chair->runAction(EaseBackOut::create(RotateTo::create(0.5f, kChairAway.rotation)));
    } else {
        chairHome = true;
        chair->stopAllActions();
        chair->setPosition(Vec2(kChairHome.x, kChairHome.y));
        chair->setRotation(kChairHome.rotation);
    }
}

void CZQSCSwimming::toggleUmbrella(stage::Sprite* umbrella) {
    umbrellaOpen = !umbrellaOpen;
    audio()->playEffect(umbrellaOpen ? kUmbrellaOpenClip : kUmbrellaShutClip);
    showFrame(umbrella, umbrellaOpen ? kUmbrellaOpen : kUmbrellaShut);
    showFrame(pool(kUmbrellaShadow), umbrellaOpen ? kShadowOpen : kShadowShut);
}

void CZQSCSwimming::popBubble(stage::Sprite* bubble) {
    audio()->playEffect(kPop);
    const Vec2 at = bubble->getPosition();
    bubble->stopAllActions();
    bubble->removeFromParentAndCleanup(true);
    addEffect(kPopSpray, at, kEffectZ, 0, kTagPopSpray);
}

void CZQSCSwimming::release(int touchId) {
    using namespace stage;
    const auto held = heldBy.find(touchId);
    if (held == heldBy.end()) return;
    const Node* pressed = held->second;
    heldBy.erase(held);
    Sprite* duck = pool(kDuck);
    Sprite* ball = pool(kBall);
    if (duck && pressed == duck) {
        audio()->playEffect(kQuack);
        // Up to where it swam, not by the dive's depth: a quick tap lifts the finger before
        // the dive is down, and the duck would then come up higher every time.
        duck->stopAction(duckDive);
        duck->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.7f, duckHome)),
                                         CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    } else if (ball && pressed == ball) {
        ball->runAction(EaseBackOut::create(MoveBy::create(0.35f, Vec2(0, kBallPress))));
        const float turn = (stage::arc4random() & 2) ? 90.0f : 180.0f;
        ball->runAction(RotateBy::create(0.35f, turn));
        if (ball->getPositionY() < kRippleBelowY) createWaterRipple(ball);
    }
}
