// The acts of the pool's animals and things, and the water effects.
#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "PersonalApi.h"

using namespace swimming;
using stage::Node;
using stage::Ptr;
using stage::Vec2;

namespace {

// Shared shortcut for the sound calls of the acts below.
stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

Vec2 at(const swimming::Place& p) {
    return Vec2(p.x, p.y);
}

// Moves along `legs`, one after another.
std::vector<Ptr<stage::FiniteTimeAction>> walk(const Leg* legs, size_t count) {
    // Only builds the steps and runs nothing, so lionJumpsIn() can append its own steps before
    // making one sequence. The legs are absolute positions: the path does not depend on where the
    // sprite stands.
    std::vector<Ptr<stage::FiniteTimeAction>> steps;
    for (size_t i = 0; i < count; ++i)
        steps.push_back(stage::MoveTo::create(legs[i].seconds, Vec2(legs[i].x, legs[i].y)));
    return steps;
}

}  // namespace

// Accepts null and nodes that are not sprites, and keeps the old picture when the frame is not
// found. Callers can therefore pass the result of pool() or getChildByTag() unchecked.
void CZQSCSwimming::showFrame(Node* sprite, const char* frame) {
    auto* s = dynamic_cast<stage::Sprite*>(sprite);
    auto picture = s ? stage::SpriteFrameCache::getInstance()->spriteFrameByName(frame) : nullptr;
    if (picture) s->setDisplayFrame(picture);
}

void CZQSCSwimming::showBoardAndVideo(Node* sprite) {
    using namespace stage;
    if (!sprite) return;
    const int tag = sprite->getTag();
    const char* word = nullptr;
    // The order of these tests matters: doors are caught by the upper limit, the single animals by
    // their exact tags, and both lions by the open range at the end.
    if (tag < kDoorFour + 1) {
        audio()->playEffect(kCrocodile);
    } else if (tag == kRabbit) {
        // The rabbit and the lions say one of several lines. Clip and word come from the same
        // Line, so the board shows what is heard; the other boards keep the word they were built
        // with.
        const Line& line = rabbitLine(stage::arc4random());
        audio()->playEffect(line.clip);
        word = line.word;
    } else if (tag == kElephant) {
        audio()->playEffect(kElephantWord);
    } else if (tag == kMouse) {
        audio()->playEffect(kMouseWord);
    } else if (tag == kCat) {
        audio()->playEffect(kCatWord);
    } else if (tag >= kLionSide) {
        const Line& line = lionLine(stage::arc4random());
        audio()->playEffect(line.clip);
        word = line.word;
    }
    // A board carries the same tag as the sprite it belongs to. Without one, the sound still plays
    // and nothing is shown.
    Sprite* sign = board(tag);
    if (!sign) return;
    if (word) showFrame(sign->getChildByTag(kTagWord), word);
    sign->setVisible(true);
    // These 2 s equal the delay in startAct(), so an animal's board goes away as its act begins.
    sign->runAction(waitThenWithNode(2, [this](Node* n) { hiddenSprite(n); }));
}

// Runs 2 s after the tap, with the animal's ready flag still taken. A new animal needs a case here
// whose act leads to setReady(), or it would react only once.
void CZQSCSwimming::animalActions(Node* sprite) {
    if (!sprite) return;
    switch (sprite->getTag()) {
        case kRabbit:
            actRabbit(sprite);
            break;
        case kElephant:
            actElephant(sprite);
            break;
        case kMouse:
            actMouse(sprite);
            break;
        case kCat:
            actCat(sprite);
            break;
        case kLionSide:
            actLionSide(sprite);
            break;
        case kLionBoard:
            actLionBoard(sprite);
            break;
        default:
            break;
    }
}

void CZQSCSwimming::actRabbit(Node* rabbit) {
    using namespace stage;
    // The same frames play forwards or backwards, as the state decides.
    if (state.rabbitHopsForward()) {
        rabbit->runAction(PersonalApi::getActionByArray(kRabbitAct.count, kRabbitAct.prefix, 1,
                                                        false, false, 0.15f, 0, 1));
    } else {
        rabbit->runAction(
            PersonalApi::getReverseActionByArray(kRabbitAct.count, kRabbitAct.prefix, 0.15f, 0, 1));
    }
    // Runs beside the animation and does not wait for it, so a longer or slower hop needs a longer
    // delay here.
    rabbit->runAction(Sequence::create(DelayTime::create(0.8f),
                                       CallFuncN::create([this](Node* n) { setCanTouch(n); })));
}

void CZQSCSwimming::actElephant(Node* elephant) {
    using namespace stage;
    // Spouting plays only the raising frames and starts the water at 2.2 s; the elephant is ready
    // at 4.7 s. Otherwise the full run plays, the bubbles come at 2.3 s and it is ready at 2.5 s.
    if (elephantSpouts(stage::arc4random())) {
        elephant->runAction(PersonalApi::getActionByArray(kElephantRaise, kElephantAct.prefix, 1,
                                                          true, false, 0.24f, 0, 1));
        elephant->runAction(Sequence::create(
            DelayTime::create(2.2f), CallFunc::create([this] { createWaterHall(); }),
            DelayTime::create(2.5f), CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    } else {
        elephant->runAction(PersonalApi::getActionByArray(kElephantAct.count, kElephantAct.prefix,
                                                          1, false, false, 0.24f, 0, 1));
        elephant->runAction(Sequence::create(
            DelayTime::create(2.3f), CallFunc::create([this] { createPaoPao(); }),
            DelayTime::create(0.2f), CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    }
    // The spoken clip comes at 0.8 s in both cases. This timer runs on the layer, not on the
    // elephant.
    runAction(
        Sequence::create(DelayTime::create(0.8f), CallFunc::create([this] { elePlayVideo(); })));
}

void CZQSCSwimming::actMouse(Node* mouse) {
    using namespace stage;
    const Dip& dip = mouseDip(stage::arc4random());
    // The mouse swims to the dip's spot, paddles there for dip.stay seconds and swims home in 0.5
    // s. setCanTouch() has to be the last step: it restarts the relative bob, which would
    // otherwise centre on a place other than kMouseHome.
    mouse->runAction(Sequence::create(
        DelayTime::create(0.1f), MoveTo::create(dip.seconds, at(dip.to)),
        CallFuncN::create([this](Node* n) { spriteAction1(n); }), DelayTime::create(dip.stay),
        CallFuncN::create([this](Node* n) { spriteAction2(n); }),
        MoveTo::create(0.5f, at(kMouseHome)),
        CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    audio()->playEffect(kMouseSwimClip);
}

void CZQSCSwimming::actCat(Node* cat) {
    using namespace stage;
    // The id is kept so that spriteAction3() can cut off the walking sound when the cat is back.
    catSoundId = audio()->playEffect(kCatWalkClip);
    // The cat sets off at 0.6 s, turns back at 2.5 s, gets up at 4.4 s and is ready at 4.7 s.
    // These delays must cover the moves started in spriteAction1() and spriteAction2(), which take
    // 1.9 s and 1.8 s.
    cat->runAction(Sequence::create(
        DelayTime::create(0.6f), CallFuncN::create([this](Node* n) { spriteAction1(n); }),
        DelayTime::create(1.9f), CallFuncN::create([this](Node* n) { spriteAction2(n); }),
        DelayTime::create(1.9f), CallFuncN::create([this](Node* n) { spriteAction3(n); }),
        DelayTime::create(0.3f), CallFuncN::create([this](Node* n) { setCanTouch(n); })));
    cat->runAction(PersonalApi::getActionByArray(kCatDown.count, kCatDown.prefix, 1, false, false,
                                                 0.12f, 0, 1));
}

void CZQSCSwimming::actLionSide(Node* lion) {
    audio()->playEffect(kLionJump);
    lionJumpsIn(lion, kLionSidePath, std::size(kLionSidePath), kSplashSide, 1);
}

// The lion walks its path into the water, stays under for 3 s and comes up somewhere new; the
// splash sprays `splashDelay` seconds after the jump.
void CZQSCSwimming::lionJumpsIn(Node* lion, const Leg* path, size_t count, int splashTag,
                                float splashDelay) {
    using namespace stage;
    stage::Sprite* splash = pool(splashTag);
    // showSpray() leaves the splash on a later frame, so it is put back to the first before it is
    // shown again.
    showFrame(splash, kSprayFirst);
    auto steps = walk(path, count);
    // The lion is hidden before the 3 s wait, so its jump back to the starting place in
    // setCanTouch() is not seen. The last step may bring up the other lion; the one that jumped
    // becomes ready again only when it is picked.
    steps.push_back(DelayTime::create(0.05f));
    steps.push_back(Hide::create());
    steps.push_back(DelayTime::create(3));
    steps.push_back(CallFunc::create([this] { randomShowLion(); }));
    lion->runAction(Sequence::create(steps));
    if (splash)
        splash->runAction(Sequence::create(DelayTime::create(splashDelay),
                                           CallFuncN::create([this](Node* n) { showSpray(n); })));
}

void CZQSCSwimming::actLionBoard(Node* lion) {
    // The dive frames play at the same time as the walk along the path. The splash waits 2 s here
    // against 1 s for the side lion; a change to a path's leg times needs a matching delay.
    lionJumpsIn(lion, kLionBoardPath, std::size(kLionBoardPath), kSplashBoard, 2);
    lion->runAction(PersonalApi::getActionByArray(kLionDive.count, kLionDive.prefix, 1, false,
                                                  false, 0.12f, 0, 1));
    audio()->playEffect(kLionDiveClip);
}

// The middle step of the longer acts: the mouse starts to paddle, the cat walks off, and the boat
// and the duck turn for home. Repeating animations are kept in handles so that a later step can
// stop just them and leave the sprite's sequence running.
void CZQSCSwimming::spriteAction1(Node* sprite) {
    using namespace stage;
    if (!sprite) return;
    switch (sprite->getTag()) {
        case kMouse:
            mouseSwimAnim = sprite->runAction(PersonalApi::getActionByArray(
                kMouseSwim.count, kMouseSwim.prefix, 1, true, false, 0.15f, 0, 5));
            break;
        case kCat: {
            catWalkAnim = sprite->runAction(PersonalApi::getActionByArray(
                kCatGo.count, kCatGo.prefix, 1, true, false, 0.15f, 0, 5));
            // Takes as long as the delay before spriteAction2() in actCat(), so the cat arrives
            // just as it is told to turn round.
            sprite->runAction(MoveTo::create(1.9f, at(catWalk(stage::arc4random()))));
            break;
        }
        case kBoat:
            showFrame(sprite, kBoatMoving);
            // Undoes the 65 to the left made in touchRule(). The duck's 95 below pairs with
            // diveOrPaddle() in the same way; change each pair together or the sprite wanders off
            // with every tap.
            sprite->runAction(MoveBy::create(1.5f, Vec2(65, 0)));
            audio()->playEffect(kShipMove);
            break;
        case kDuck:
            showFrame(sprite, kDuckMoving);
            sprite->runAction(MoveBy::create(1.5f, Vec2(95, 0)));
            audio()->playEffect(kShipMove);
            break;
        default:
            break;
    }
}

// Closes what spriteAction1() began. For the boat and the duck this is the end of the trip, while
// the mouse and the cat still have to get home.
void CZQSCSwimming::spriteAction2(Node* sprite) {
    using namespace stage;
    if (!sprite) return;
    switch (sprite->getTag()) {
        case kMouse:
            sprite->stopAction(mouseSwimAnim);
            showFrame(sprite, kMouseRest);
            createWaterRipple(sprite);
            break;
        case kCat:
            sprite->stopAction(catWalkAnim);
            catBackAnim = sprite->runAction(PersonalApi::getActionByArray(
                kCatCome.count, kCatCome.prefix, 1, true, false, 0.15f, 0, 5));
            sprite->runAction(MoveTo::create(1.8f, at(kCatHome)));
            break;
        case kBoat:
        case kDuck:
            showFrame(sprite, sprite->getTag() == kBoat ? kBoatStill : kDuckStill);
            // Set directly because setCanTouch() does not accept the boat's tag.
            state.setReady(sprite->getTag());
            break;
        default:
            break;
    }
}

// Only the cat has this third step: it ends the walk home and its sound, then plays the getting-up
// frames.
void CZQSCSwimming::spriteAction3(Node* cat) {
    if (!cat) return;
    cat->stopAction(catBackAnim);
    audio()->stopEffect(catSoundId);
    cat->runAction(
        PersonalApi::getActionByArray(kCatUp.count, kCatUp.prefix, 1, false, false, 0.1f, 0, 1));
}

// Ends a reaction: puts the sprite back into its waiting state, then sets its ready flag. It is
// also how randomShowLion() brings a lion up.
void CZQSCSwimming::setCanTouch(Node* sprite) {
    using namespace stage;
    if (!sprite) return;
    const int tag = sprite->getTag();
    switch (tag) {
        case kRabbit:
        case kElephant:
        case kCat:
        case kDuck:
            break;
        case kMouse:
            mouseSpriteAction();
            break;
        case kLionSide:
            // The lion starts small at its home and grows to full size in 0.4 s. It can be tapped
            // at once, but startAct() waits 2 s before the jump, so the growing is over by then.
            sprite->setScale(0.6f);
            sprite->setPosition(at(kLionSideHome));
            sprite->setVisible(true);
            sprite->runAction(ScaleTo::create(0.4f, 1));
            break;
        case kLionBoard:
            showFrame(sprite, kLionBoardStill);
            sprite->setScale(0.6f);
            // The step below is relative, so the position has to be set first; otherwise the lion
            // would step on from where its last dive ended.
            sprite->setPosition(at(kLionBoardHome));
            sprite->setVisible(true);
            sprite->runAction(MoveBy::create(0.3f, Vec2(kLionBoardStepX, 0)));
            sprite->runAction(ScaleTo::create(0.4f, 1));
            break;
        default:
            if (!isDoor(tag)) return;  // nothing else is set ready here
            audio()->playEffect(kDoorsBack);
            break;
    }
    state.setReady(tag);
}

void CZQSCSwimming::reversedDoorAction(Node* door) {
    // The tag is used as an index into kDoorFrames after subtracting 1, so anything but a door
    // must be turned away first.
    if (!door || !isDoor(door->getTag())) return;
    const assets::FrameRun& frames = kDoorFrames[door->getTag() - 1];
    door->runAction(PersonalApi::getReverseActionByArray(frames.count, frames.prefix, 0.15f, 0, 1));
}

// Builds the room seen behind an opened door. sceneIndex picks the entry in the layout's room list
// and doorIndex, counted from 0, the place in the pool.
void CZQSCSwimming::randomShowAnimal(int sceneIndex, int doorIndex) {
    using namespace stage;
    const Dictionary root = Plist::loadFile(kLayout);
    const Dictionary& entry = root.arrayForKey(kRoomList).dictAt(static_cast<size_t>(sceneIndex));
    auto room = Sprite::createWithSpriteFrameName(entry.stringForKey("roomBg"));
    if (!room || !poolBatch || doorIndex < 0 || doorIndex >= static_cast<int>(roomPoints.size()))
        return;
    room->setPosition(roomPoints[static_cast<size_t>(doorIndex)]);
    poolBatch->addChild(room, kRoomZ);
    const std::string& name = entry.stringForKey("name");
    if (auto animal = Sprite::createWithSpriteFrameName(PersonalApi::frameName(name.c_str(), 1))) {
        animal->setPosition(Vec2(static_cast<float>(entry.intForKey("x")),
                                 static_cast<float>(entry.intForKey("y"))));
        // As a child of the room, the animal takes its x and y from the room's own space, so one
        // entry fits every door. It also disappears with the room. If its first frame is missing,
        // the room stays empty.
        room->addChild(animal);
        if (entry.boolForKey("isAction"))
            animal->runAction(
                PersonalApi::getActionByArray(2, name.c_str(), 1, false, false, 0.15f, 0.15f, 15));
    }
    room->runAction(waitThenWithNode(3.5f, [this](Node* n) { removeSpriteSelf(n); }));
}

// Starts the hovering flight and frees the bee for the next tap. It serves both the first start
// from initSprite() and the end of each trip.
void CZQSCSwimming::beeSpriteAction() {
    state.setReady(kBee);
    stage::Sprite* bee = pool(kBee);
    if (!bee) return;
    // Clears the frames of the flight back, which would otherwise run on together with the new
    // ones.
    bee->stopAllActions();
    bee->runAction(PersonalApi::getActionByArray(kBeeFly.count, kBeeFly.prefix, 1, false, false,
                                                 0.05f, 0.05f, 0));
}

void CZQSCSwimming::flyBack(Node* bee) {
    using namespace stage;
    if (!bee) return;
    // Ends the forward flight frames before the backward ones start. The move of -150 then undoes
    // the +150 from touchRule(), so the bee is where it began when it becomes ready.
    bee->stopAllActions();
    bee->runAction(PersonalApi::getActionByArray(kBeeBack.count, kBeeBack.prefix, 1, false, false,
                                                 0.05f, 0.05f, 0));
    bee->runAction(Sequence::create(MoveBy::create(1, Vec2(-150, 0)),
                                    waitThen(0, [this] { beeSpriteAction(); })));
}

// Call this only with the mouse at rest: a second bob on top of a running one would double the
// movement. startAct() stops the old one before each act.
void CZQSCSwimming::mouseSpriteAction() {
    using namespace stage;
    if (Sprite* mouse = pool(kMouse))
        mouse->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(kMouseBob.out, Vec2(kMouseBob.dx, kMouseBob.dy)),
                             MoveBy::create(kMouseBob.back, Vec2(-kMouseBob.dx, -kMouseBob.dy)))));
}

void CZQSCSwimming::showSpray(Node* splash) {
    using namespace stage;
    if (!splash) return;
    splash->setVisible(true);
    splash->runAction(
        PersonalApi::getActionByArray(kSpray.count, kSpray.prefix, 1, false, false, 0.1f, 0, 1));
    // The splash is hidden again after 0.8 s, whether or not its frames have finished.
    splash->runAction(waitThenWithNode(0.8f, [this](Node* n) { hiddenSprite(n); }));
}

void CZQSCSwimming::createWaterHall() {
    audio()->playEffect(kSpoutClip);
    // The spout is removed after 3 s at the latest, so with the start at 2.2 s it can still be
    // running when the elephant is ready at 4.7 s.
    addEffect(kSpout, at(kSpoutPlace), kEffectZ, 3);
}

void CZQSCSwimming::createPaoPao() {
    using namespace stage;
    audio()->playEffect(kPop);
    if (!poolBatch) return;
    // Tags count up from kFirstBubble, and touchRule() knows a bubble by its tag, so a longer
    // kBubbles must stay within the tags that tapOf() treats as bubbles. Two blows may share tags;
    // popBubble() works on the touched sprite itself.
    int tag = kFirstBubble;
    for (const BubblePath& path : kBubbles) {
        auto bubble = Sprite::createWithSpriteFrameName(kBubble);
        if (!bubble) return;
        bubble->setPosition(at(kBubbleStart));
        poolBatch->addChild(bubble, kBubbleZ, tag++);
        // Growing and the two-part drift run side by side, and the bubble removes itself when the
        // longer of them ends. A tap before that goes through popBubble(), which stops this
        // sequence first.
        bubble->runAction(Sequence::create(
            Spawn::create(ScaleTo::create(kBubbleGrowSeconds, path.scale),
                          Sequence::create(MoveBy::create(path.t1, Vec2(path.dx1, path.dy1)),
                                           MoveBy::create(path.t2, Vec2(path.dx2, path.dy2)))),
            RemoveSelf::create()));
    }
}

void CZQSCSwimming::createWaterRipple(Node* sprite) {
    if (sprite) addEffect(kRipple, sprite->getPosition(), kRippleZ, 2);
}

void CZQSCSwimming::addEffect(const char* plist, Vec2 where, int z, float seconds, int tag) {
    using namespace stage;
    auto effect = ParticleSystemQuad::create(plist);
    if (!effect) return;
    effect->setAutoRemoveOnFinish(true);
    effect->setPosition(where);
    // Effects go on the layer rather than into a batch, so `where` is read in the layer's space.
    addChild(effect, z, tag);
    // Cuts off an effect that has not finished by itself. The timer runs on the effect, and with 0
    // seconds there is none.
    if (seconds > 0)
        effect->runAction(waitThenWithNode(seconds, [this](Node* n) { removeSpriteSelf(n); }));
}

// Plays a sound clip only; nothing is shown.
void CZQSCSwimming::elePlayVideo() {
    audio()->playEffect(kSoap);
}

void CZQSCSwimming::hiddenSprite(Node* sprite) {
    if (sprite) sprite->setVisible(false);
}

// Brings back the drink and the eaten ice cream 4 s after they were hidden.
void CZQSCSwimming::showSprite(Node* sprite) {
    if (sprite) sprite->setVisible(true);
}

void CZQSCSwimming::removeSpriteSelf(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
