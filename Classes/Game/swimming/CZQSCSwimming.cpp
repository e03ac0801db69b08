/*
 * Fills a pool with tappable sprites and lets each tap play a short reaction. init() loads two
 * sprite sheets as batches, places the sprites from a layout and starts the idle motions; from
 * then on touches drive everything. ccTouchBegan() looks for sprites under the finger and
 * touchRule() picks the reaction by tag. For doors, animals, the bee, the duck and the boat,
 * state.take() or state.tapDoor() must first grant the tap, and a call-back at the end of the
 * reaction sets the sprite ready again. A pressed duck or ball stays in heldBy until release()
 * lets it up.
 */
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
    // The layer still opens without its sheets. One batch may exist here with no children, so
    // ccTouchBegan() tests the child count as well as the pointer.
    if (!poolBatch || !boardBatch) {
        log("CZQSCSwimming: the pool's sheets are missing; the pool stays empty");
        return true;
    }
    if (auto back = Sprite::create(kBackground)) {
        back->setPosition(Vec2(640, 384));
        back->setScaleX(kBackgroundScaleX);
        addChild(back, kBackgroundZ);
    }
    // The sprites must exist before initSprite() and randomShowLion() run: both find them by tag
    // and skip missing ones, so in the other order nothing would bob and no lion would appear.
    PersonalApi::creatSpriteByPlistNew(kLayout, kSpriteList, poolBatch);
    for (size_t i = 0; i < roomPoints.size(); ++i)
        roomPoints[i] = Vec2(kRoomPoints[i].x, kRoomPoints[i].y);
    createBoardWord();
    initSprite();
    randomShowLion();

    // The reset comes last because the two calls above already set ready flags through
    // beeSpriteAction() and setCanTouch().
    state = PoolState();  // everything ready, every toggle home, no licks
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

// Can return null, so callers test the result or hand it to a method that accepts null, as
// randomShowLion() does with setCanTouch().
stage::Sprite* CZQSCSwimming::pool(int tag) const {
    return poolBatch ? poolBatch->getChildByTag<stage::Sprite>(tag) : nullptr;
}

stage::Sprite* CZQSCSwimming::board(int tag) const {
    return boardBatch ? boardBatch->getChildByTag<stage::Sprite>(tag) : nullptr;
}

void CZQSCSwimming::createBoardWord() {
    // Without a stored choice the value is 0. Any value other than kLanguageEnglish gives the
    // Chinese boards.
    const int language = stage::UserDefault::getInstance()->getIntegerForKey(kLanguageKey, 0);
    PersonalApi::creatWordBoardsByPlist(
        kLayout, language == kLanguageEnglish ? kBoardsEnglish : kBoardsChinese, boardBatch);
}

void CZQSCSwimming::initSprite() {
    using namespace stage;
    // The way back is the exact opposite of the way out, so the sprite does not drift however long
    // the loop runs; only the two durations may differ.
    for (const Bob& bob : kBobs) {
        if (Sprite* thing = pool(bob.tag))
            thing->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(bob.out, Vec2(bob.dx, bob.dy)),
                                 MoveBy::create(bob.back, Vec2(-bob.dx, -bob.dy)))));
    }
    beeSpriteAction();
    mouseSpriteAction();
}

// Brings up one of the two lions. setCanTouch() places it, shows it and sets it ready.
// lionJumpsIn() calls this again after the old lion has hidden, so one lion is up at a time.
void CZQSCSwimming::randomShowLion() {
    setCanTouch(pool(lionUpHigh(stage::arc4random()) ? kLionBoard : kLionSide));
}

// ---- touches ----

bool CZQSCSwimming::ccTouchBegan(stage::Touch* touch) {
    if (!poolBatch || poolBatch->getChildrenCount() == 0) return false;
    const Vec2 point = poolBatch->convertTouchToNodeSpace(touch);
    // A copy: rules add and remove children (bubbles, rooms) while the loop runs.
    const std::vector<Ptr<Node>> children = poolBatch->getChildren();
    // A sprite whose rule neither claims the touch nor stops the loop lets the search go on, so
    // one tap can set off several overlapping sprites. The copied Ptrs also keep a bubble alive
    // while popBubble() takes it out of the batch.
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
        // An opened door ends the search but leaves the touch unclaimed: nothing waits for this
        // finger to lift.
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
    const Tap tap = tapOf(tag);
    // A hidden sprite keeps its bounding box, so without this test a tap on the empty spot could
    // still set it off.
    if (tap.onlyWhileVisible && !sprite->isVisible()) return false;
    switch (tap.kind) {
        case TapKind::Bubble:
            popBubble(sprite);
            return false;
        case TapKind::Door:
            touchDoor(sprite, stop);
            return false;
        case TapKind::Bee:
            // The flag comes back in beeSpriteAction(), after 1 s out and 1 s back through
            // flyBack().
            if (!state.take(tag)) return false;
            audio()->playEffect(kBuzz);
            sprite->runAction(
                Sequence::create(MoveBy::create(1, Vec2(150, 0)),
                                 waitThenWithNode(0, [this](Node* bee) { flyBack(bee); })));
            return false;
        case TapKind::Animal:
            if (state.take(tag)) startAct(sprite);
            return false;
        case TapKind::Duck:
            return state.take(tag) && diveOrPaddle(sprite);
        case TapKind::Boat:
            if (!state.take(tag)) return false;
            audio()->playEffect(kShipMove);
            // The boat goes 65 left in 1.5 s, then spriteAction1() starts the 65 back as a
            // separate action. The 1.5 s delay spans that return, so spriteAction2() sets the boat
            // ready only once it is home, 3 s after the tap.
            sprite->runAction(Sequence::create(
                MoveBy::create(1.5f, Vec2(-65, 0)),
                CallFuncN::create([this](Node* n) { spriteAction1(n); }), DelayTime::create(1.5f),
                CallFuncN::create([this](Node* n) { spriteAction2(n); })));
            return false;
        case TapKind::Ball:
            audio()->playEffect(kBallClip);
            // Claiming the touch matters here: release() raises the ball by the same kBallPress,
            // and without it the ball would sink further with each tap.
            sprite->setPositionY(sprite->getPositionY() - kBallPress);
            return true;
        case TapKind::IceCream:
            lickIceCream(sprite);
            return false;
        case TapKind::Drink:
            sprite->setVisible(false);
            audio()->playEffect(kDrinkClip);
            sprite->runAction(waitThenWithNode(4, [this](Node* n) { showSprite(n); }));
            return false;
        case TapKind::Prop:
            toggleProp(sprite);
            return false;
        case TapKind::Chair:
            toggleChair(sprite);
            return false;
        case TapKind::RockingChair:
            audio()->playEffect(kChairClip);
            // The angles are absolute, so quick repeated taps cannot add up to a growing tilt.
            // Three rounds of 0.2 s end at 5 degrees.
            sprite->runAction(Repeat::create(
                Sequence::create(RotateTo::create(0.05f, 5), RotateTo::create(0.1f, -10),
                                 RotateTo::create(0.05f, 5)),
                3));
            return false;
        case TapKind::Umbrella:
            toggleUmbrella(sprite);
            return false;
        case TapKind::None:
            return false;
    }
    return false;
}

// Tries to open a cabin door. A knock or a refused tap leaves `stop` false, so sprites under the
// same finger still get their turn.
void CZQSCSwimming::touchDoor(stage::Sprite* door, bool& stop) {
    using namespace stage;
    const int tag = door->getTag();
    switch (state.tapDoor(tag)) {
        case DoorTap::Knock:
            audio()->playEffect(kKnock);
            return;
        case DoorTap::Nothing:
            return;
        case DoorTap::Open:
            break;
    }
    // One scene number picks both the room and its sound, so the two match. Door tags start at 1
    // while the frame and room tables start at 0, hence tag - 1.
    const int scene = cabinScene(stage::arc4random());
    randomShowAnimal(scene, tag - 1);
    const assets::FrameRun& frames = kDoorFrames[tag - 1];
    door->runAction(
        PersonalApi::getActionByArray(frames.count, frames.prefix, 1, false, false, 0.15f, 0, 1));
    // The door starts to shut at 2.5 s and is ready at 3.3 s. The room behind it is removed at 3.5
    // s by randomShowAnimal(), so changing one of these times affects the others.
    door->runAction(Sequence::create(
        DelayTime::create(2.5f), CallFuncN::create([this](Node* n) { reversedDoorAction(n); }),
        DelayTime::create(0.8f), CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    audio()->playEffect(kRoomSounds[scene]);
    door->runAction(Sequence::create(DelayTime::create(0.6f),
                                     CallFuncN::create([this](Node* n) { showBoardAndVideo(n); })));
    stop = true;
}

void CZQSCSwimming::startAct(stage::Sprite* animal) {
    using namespace stage;
    // The idle bob is a relative move and would pull against the swim in actMouse(). setCanTouch()
    // starts it again once the mouse is home.
    if (animal->getTag() == kMouse) animal->stopAllActions();
    animal->runAction(Sequence::create(CallFuncN::create([this](Node* n) { showBoardAndVideo(n); }),
                                       DelayTime::create(2),
                                       CallFuncN::create([this](Node* n) { animalActions(n); })));
}

bool CZQSCSwimming::diveOrPaddle(stage::Sprite* duck) {
    using namespace stage;
    if (duckDives(stage::arc4random())) {
        // Saved before the dive moves the duck, because release() returns it to this spot. The
        // ready flag stays taken until then, so a second finger cannot overwrite the position.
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
    audio()->playEffect(kLick);
    // The lick is counted before the frame is chosen, so the picture shows the count after this
    // tap.
    const bool eaten = state.lick();
    showFrame(ice, kIceCreamFrames[state.iceLicks()]);
    if (!eaten) return;
    ice->setVisible(false);
    ice->runAction(stage::waitThenWithNode(4, [this](Node* n) { showSprite(n); }));
}

void CZQSCSwimming::toggleProp(stage::Sprite* prop) {
    audio()->playEffect(kPropClip);
    const Pose& pose = state.moveProp(prop->getTag());
    prop->setPosition(Vec2(pose.x, pose.y));
    prop->setRotation(pose.rotation);
}

void CZQSCSwimming::toggleChair(stage::Sprite* chair) {
    using namespace stage;
    audio()->playEffect(kChairClip);
    if (state.foldChair()) {
        chair->setPosition(Vec2(kChairAway.x, kChairAway.y));
        chair->runAction(EaseBackOut::create(RotateTo::create(0.5f, kChairAway.rotation)));
    } else {
        // Stops a folding turn that may still be running; it would otherwise go on changing the
        // rotation after the chair is set back home.
        chair->stopAllActions();
        chair->setPosition(Vec2(kChairHome.x, kChairHome.y));
        chair->setRotation(kChairHome.rotation);
    }
}

void CZQSCSwimming::toggleUmbrella(stage::Sprite* umbrella) {
    const bool open = state.turnUmbrella();
    audio()->playEffect(open ? kUmbrellaOpenClip : kUmbrellaShutClip);
    showFrame(umbrella, open ? kUmbrellaOpen : kUmbrellaShut);
    showFrame(pool(kUmbrellaShadow), open ? kShadowOpen : kShadowShut);
}

void CZQSCSwimming::popBubble(stage::Sprite* bubble) {
    audio()->playEffect(kPop);
    // Read before the removal, for the spray. addEffect() adds to the layer, not the batch, so the
    // spray meets the bubble only while the two share one coordinate space. The 0 seconds sets no
    // time limit: the spray goes when its particles finish.
    const Vec2 at = bubble->getPosition();
    bubble->stopAllActions();
    bubble->removeFromParentAndCleanup(true);
    addEffect(kPopSpray, at, kEffectZ, 0, kTagPopSpray);
}

void CZQSCSwimming::release(int touchId) {
    using namespace stage;
    const auto held = heldBy.find(touchId);
    if (held == heldBy.end()) return;
    // The stored pointer is only compared with the current duck and ball, so it is not followed
    // even if its sprite has gone.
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
        ball->runAction(RotateBy::create(0.35f, ballTurn(stage::arc4random())));
        if (ballRipples(ball->getPositionY())) createWaterRipple(ball);
    }
}
