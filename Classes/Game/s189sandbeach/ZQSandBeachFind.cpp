// The beach's touches: the detector, revealing a thing under it, and a found thing's flight.
#include <algorithm>
#include <cmath>

#include "Game/s189sandbeach/SandHunt.h"
#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQSwimSprite.h"
#include "Game/s189sandbeach/ZQToolSprite.h"

using namespace sandbeach;
using stage::FiniteTimeAction;
using stage::Node;
using stage::Ptr;
using stage::Rect;
using stage::Sprite;
using stage::Vec2;

namespace {

// The action tag of a thing's reveal finishing.
constexpr int kTagCompleting = 1;

stage::AudioEngine* audio() {
    return stage::AudioEngine::getInstance();
}

}  // namespace

// ---- touches ----

void ZQSandBeach::placeTool(const Vec2& p) {
    // An empty result from detectorPlace leaves the detector where it stands.
    if (auto place = detectorPlace(p, toolSprite->getContentSize().width / 2))
        toolSprite->setPosition(*place);
}

// Shells answer a tap even while canMove is false, because they are tried before the checks that
// guard the detector.
bool ZQSandBeach::ccTouchBegan(stage::Touch* touch) {
    const Vec2 p = convertTouchToNodeSpace(touch);
    for (Sprite* shell : {shellA, shellB}) {
        if (!shell || !shell->boundingBox().containsPoint(p)) continue;
        // A jump starts only on a shell at rest, so quick taps cannot stack jumps. The zero offset
        // brings the shell back down where it stood.
        if (shell->numberOfRunningActions() == 0)
            shell->runAction(stage::JumpBy::create(0.4f, Vec2(0, 0), 15, 2));
        break;
    }
    if (!canMove) return false;
    // A second finger leaves the detector to the first.
    if (isDragging) return false;
    // A touch beside the detector is still claimed, but isDragging stays false, so the later move,
    // end and cancel calls return at once.
    if (!toolSprite || !toolSprite->boundingBox().containsPoint(p)) return true;
    isDragging = true;
    // Outside these limits the detector is gripped without jumping to the finger. A touch at x
    // 300, y 500 places it, one at x 200 does not.
    if (p.x > kLeftmostTouchX && p.y < kTopTouchY) placeTool(p);
    toolSprite->moreSpriteCircle();
    // The sound loops, so its id is kept for ccTouchEnded or ccTouchCancelled to stop it.
    moveSoundId = audio()->playEffect(kMove, true);
    return true;
}

// Serves both dragging and letting go. With pushUnder the detector's whole rectangle counts as
// contact and rings are pushed by dy; without it only the coil counts, and rings under the coil
// are left as they are. Rings out of contact spring home in both cases.
void ZQSandBeach::moveRings(bool pushUnder, float dy) {
    for (const Ptr<ZQSwimSprite>& ring : swimRings) {
        const Rect box = ring->worldBox();
        const bool touched = pushUnder ? toolSprite->boundingBox().intersectsRect(box)
                                       : toolSprite->CirecleInsert(box);
        if (!touched) {
            ring->springHome();
            continue;
        }
        if (!pushUnder) continue;
        const float y = ring->getPositionY();
        // Limits the push to heights above 0 and up to home. A ring with home height 177 can be
        // pushed at 177 or 50, but not at 178 or 0.
        if (y > ring->homePosition.y || y <= 0) continue;
        ring->pushBy(dy);
    }
}

void ZQSandBeach::ccTouchMoved(stage::Touch* touch) {
    if (!canMove || !isDragging || !toolSprite) return;
    const Vec2 p = convertTouchToNodeSpace(touch);
    // Must run before placeTool, since dy is measured from the detector's height before this move.
    moveRings(true, p.y - toolSprite->getPositionY());
    placeTool(p);

    // While one thing is being revealed the others are not searched, so one reveal runs at a time.
    if (revealTag != 0) {
        Sprite* thing = sandThing(revealTag);
        if (!thing) {
            revealTag = 0;
            return;
        }
        if (toolSprite->CirecleInsert(thing->boundingBox())) return;
        // The coil has left the thing. If it has grown past a tenth of its size it is finished off
        // as found, otherwise it is given up.
        if (thing->getScaleX() > 0.1f)
            completeReveal(thing);
        else
            cancelReveal(thing);
        return;
    }
    // When the coil covers several things, the first in array order is revealed.
    for (const Ptr<Sprite>& thing : sandThings) {
        if (!toolSprite->CirecleInsert(thing->boundingBox())) continue;
        startReveal(thing.get());
        break;
    }
}

void ZQSandBeach::ccTouchEnded(stage::Touch*) {
    if (!isDragging) return;
    if (toolSprite) moveRings(false, 0);
    if (revealTag != 0) {
        if (toolSprite) toolSprite->redLightStop();
        // Scale 0 means the reveal is still in its delay, so lifting the finger calls it off. Once
        // growth has begun, the sequence runs on and removeFromArray clears revealTag.
        if (Sprite* thing = sandThing(revealTag); thing && thing->getScaleX() == 0) {
            audio()->stopEffect(alarmSoundId);
            thing->stopAllActions();
            revealTag = 0;
        }
    }
    isDragging = false;
    if (toolSprite) toolSprite->moreSpriteStop();
    audio()->stopEffect(moveSoundId);
}

void ZQSandBeach::ccTouchCancelled(stage::Touch*) {
    if (!isDragging) return;
    if (toolSprite) {
        moveRings(false, 0);
        toolSprite->moreSpriteStop();
    }
    isDragging = false;
    audio()->stopEffect(moveSoundId);
}

// ---- revealing and finding ----

Sprite* ZQSandBeach::sandThing(int tag) const {
    for (const Ptr<Sprite>& thing : sandThings)
        if (thing->getTag() == tag) return thing.get();
    return nullptr;
}

bool ZQSandBeach::isCrab(const Node* node) const {
    return node && node->getTag() == kTagCrab;
}

// Waits 1.2 s, grows the thing in 0.1 s and hands it to removeFromArray, so holding the coil over
// it for about 1.3 s finds it. The crab gets no find sound here, as removeFromArray plays its own
// cry.
void ZQSandBeach::startReveal(Sprite* thing) {
    using namespace stage;
    revealTag = thing->getTag();
    std::vector<Ptr<FiniteTimeAction>> steps{DelayTime::create(kRevealDelay)};
    if (!isCrab(thing)) steps.push_back(CallFunc::create([this] { playAudio(kFind); }));
    steps.push_back(EaseBounceOut::create(ScaleTo::create(kRevealGrow, 1.0f)));
    steps.push_back(CallFuncN::create([this](Node* node) { removeFromArray(node); }));
    thing->runAction(Sequence::create(steps));
    // The count is taken from the first colour whatever crabName holds, so both crab runs need the
    // same number of frames.
    if (isCrab(thing)) init_Action(crabName, kCrabs[0].count, thing, true, 0, 0.3f);
    if (toolSprite) toolSprite->redLightBlik();
    alarmSoundId = audio()->playEffect(kAlarm);
}

void ZQSandBeach::completeReveal(Sprite* thing) {
    using namespace stage;
    // Already finishing: a move in the last tenth of a second must not start it again.
    if (thing->getActionByTag(kTagCompleting)) return;
    // Drops the rest of startReveal's sequence, which would also end in removeFromArray. It stops
    // the crab's animation too, hence the restart below.
    thing->stopAllActions();
    auto finish =
        Sequence::create(EaseBounceOut::create(ScaleTo::create(kRevealGrow, 1.0f)),
                         CallFuncN::create([this](Node* node) { removeFromArray(node); }));
    // This tag is what the check at the top finds on the next move.
    finish->setTag(kTagCompleting);
    thing->runAction(finish);
    if (isCrab(thing))
        init_Action(crabName, kCrabs[0].count, thing, true, 0, 0.3f);
    else
        playAudio(kFind);
}

void ZQSandBeach::cancelReveal(Sprite* thing) {
    if (toolSprite) toolSprite->redLightStop();
    audio()->stopEffect(alarmSoundId);
    thing->stopAllActions();
    revealTag = 0;
}

// Icons are looked up by offset: thing 103 belongs to icon 203. The result is null when no ring
// carries it.
Node* ZQSandBeach::ringIcon(int thingTag) const {
    for (const Ptr<ZQSwimSprite>& ring : swimRings)
        if (Node* icon = ring->getChildByTag(thingTag + kIconTagOffset)) return icon;
    return nullptr;
}

void ZQSandBeach::sparkle(const Vec2& where, int z) {
    if (auto stars = stage::ParticleSystemQuad::create(kSparkles)) {
        stars->setPosition(where);
        stars->setAutoRemoveOnFinish(true);
        addChild(stars, z);
    }
}

void ZQSandBeach::removeFromArray(Node* node) {
    using namespace stage;
    auto found = std::find_if(sandThings.begin(), sandThings.end(),
                              [node](const Ptr<Sprite>& p) { return p.get() == node; });
    // A node no longer in the array has been handled already, so a repeated call does nothing.
    if (found == sandThings.end()) return;
    // This copy keeps the thing alive after erase drops the array's reference.
    const Ptr<Sprite> thing = *found;
    sandThings.erase(found);
    const Vec2 from = thing->getPosition();

    if (isCrab(thing.get())) {
        playAudio(kCrabOuch);
        // Time follows distance to keep the speed even: from x 450 the crab runs 750 units in 3 s.
        const float seconds = std::fabs(kCrabRunX - from.x) / kCrabSpeed;
        thing->runAction(
            Sequence::create(CallFunc::create([this] { playAudioLoop(); }),
                             MoveTo::create(seconds, Vec2(kCrabRunX, from.y)),
                             CallFunc::create([this] { stopAudioLoop(); }),
                             CallFuncN::create([this](Node* crab) { removeSprite(crab); })));
    } else {
        sparkle(from, kFoundSparkleZ);
        addWordBoard(thing.get());
        Node* icon = ringIcon(thing->getTag());
        // The icon's position is relative to its ring, so the parent converts it. Without an icon
        // the target is the thing's own place and the flight takes no time.
        const Vec2 to = icon ? icon->getParent()->convertToWorldSpace(icon->getPosition()) : from;
        const float seconds = from.distance(to) / kFlySpeed;
        // Held weakly because the callback runs seconds later, when the icon may be gone.
        std::weak_ptr<Node> target = icon ? icon->self() : nullptr;
        // The 2 s wait matches the life of the word board, so the board goes as the flight begins.
        // The drop sound starts together with the flight.
        thing->runAction(
            Sequence::create(DelayTime::create(kFlyWait),
                             Spawn::create(MoveTo::create(seconds, to),
                                           CallFunc::create([this] { playAudio(kDrop); })),
                             CallFunc::create([this, target] {
                                 if (auto ringThing = target.lock())
                                     setSwimThingLight(ringThing.get());
                             }),
                             CallFuncN::create([this](Node* done) { removeSprite(done); })));
    }

    if (revealTag == thing->getTag()) revealTag = 0;
    // Collected after the erase, so the thing just found is not counted as left.
    std::vector<int> tagsLeft;
    for (const Ptr<Sprite>& left : sandThings) tagsLeft.push_back(left->getTag());
    if (!onlyCrabLeft(tagsLeft)) return;
    // Blocks new drags and further moves. ccTouchEnded does not test canMove, so a drag under way
    // can still end and stop its sound.
    canMove = false;
    quesHide();
    if (toolSprite) toolSprite->runAction(MoveTo::create(0.3f, Vec2(kToolX, kToolY)));
    runAction(waitThen(2.0f, [this] { gameEnd(); }));
}

void ZQSandBeach::addWordBoard(Node* thing) {
    using namespace stage;
    const Thing* kind = thingOfTag(thing->getTag());
    // Tags outside 101 to 117, such as the crab's 55, get neither board nor clip.
    if (!kind) return;
    if (auto board = Sprite::createWithSpriteFrameName(kSpeechBox)) {
        const stage::Size& size = thing->getContentSize();
        // In the thing's own coordinates: centred, 50 above its top edge. As a child, the board
        // moves with the thing.
        board->setPosition(Vec2(size.width / 2, size.height + 50));
        board->setScale(0.7f);
        if (auto name = Sprite::createWithSpriteFrameName(kind->name)) {
            const stage::Size& boardSize = board->getContentSize();
            name->setPosition(Vec2(boardSize.width / 2, boardSize.height / 2));
            board->addChild(name);
        }
        board->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
        thing->addChild(board);
    }
    playAudio(kind->clip);
}

void ZQSandBeach::setSwimThingLight(Node* icon) {
    using namespace stage;
    if (!icon) return;
    sparkle(icon->getParent()->convertToWorldSpace(icon->getPosition()), kRingSparkleZ);
    auto* picture = dynamic_cast<Sprite*>(icon);
    // Reverses the icon offset: icon 203 gives tag 103, the third entry of kThings. If the frame
    // is not found the icon keeps its picture, but still sparkles and swells.
    const Thing* kind = thingOfTag(icon->getTag() - kIconTagOffset);
    if (auto frame =
            kind ? SpriteFrameCache::getInstance()->spriteFrameByName(kind->picture) : nullptr;
        picture && frame)
        picture->setDisplayFrame(frame);
    icon->runAction(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.4f, 1.0f)));
}
