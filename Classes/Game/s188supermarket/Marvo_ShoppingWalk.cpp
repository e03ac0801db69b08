// Walking along the shelves: the arrows, the per-frame steps and the arrow pulses.
#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s188supermarket/ShoppingData.h"

using namespace supermarket;
using stage::Vec2;

// Starts a walk, or keeps one going, in the direction of the arrow. At most one direction is
// active: an opposite walk is stopped before the new one begins.
void Marvo_ShoppingLayer::pressArrow(bool forward) {
    stage::Sprite* arrow = forward ? forwardArrow : backArrow;
    pressedArrow = arrow;
    arrow->setScale(1.1f);
    // Also drops a stop still pending from the last release, so a finger held down again
    // keeps the lion walking.
    forwardArrow->stopAllActions();
    backArrow->stopAllActions();
    // Already walking this way, so a second start would only add another animation and another
    // looping sound.
    if (forward ? walkingForward : walkingBack) return;
    if (forward && walkingBack) stopStepBackward();
    if (!forward && walkingForward) stopStepForward();
    const float x = nearBackdrop->getPositionX();
    // Exact comparison of floats works because the step methods set the position to these very
    // constants on arrival. At the end of the shelves the arrow still grows but no walk starts.
    if (x == (forward ? kNearEndX : kNearStartX)) return;
    // A nod still running would compete with the walking frames.
    lion->stopAllActions();
    if (forward)
        lionMoveForward();
    else
        lionMoveBackward();
}

void Marvo_ShoppingLayer::walkFrames(stage::Node* node, const assets::FrameRun& run, bool reverse) {
    init_Action(run.prefix, run.count, node, true, reverse ? 1 : 0, kWalkFrameDelay);
}

// Sets the flag, the per-frame step, both animations and the sound together; stopStepForward()
// undoes all of them.
void Marvo_ShoppingLayer::lionMoveForward() {
    walkingForward = true;
    forwardArrow->setScale(1.1f);
    schedule(&Marvo_ShoppingLayer::stepForward);
    walkFrames(lion, kLionWalkFrames, false);
    walkFrames(cart, kCartFrames, false);
    lion->setPositionX(kLionWalkX);
    // Both directions share this one sound handle, so starting a second walk without stopping the
    // first would lose the handle needed to silence it.
    walkSound = stage::AudioEngine::getInstance()->playEffect(kWalk, true);
}

void Marvo_ShoppingLayer::lionMoveBackward() {
    walkingBack = true;
    backArrow->setScale(1.1f);
    schedule(&Marvo_ShoppingLayer::stepBackward);
    walkFrames(lion, kLionWalkFrames, true);
    walkFrames(cart, kCartFrames, true);
    lion->setPositionX(kLionWalkX);
    walkSound = stage::AudioEngine::getInstance()->playEffect(kWalk, true);
}

// Moves the shelves left by a fixed kStep per frame and ignores the elapsed time, so the walking
// speed follows the frame rate.
void Marvo_ShoppingLayer::stepForward(float) {
    // Tests the next position, not the current one: with kStep or less to go, the backdrop is set
    // exactly on the end and never passes it.
    if (nearBackdrop->getPositionX() - kStep <= kNearEndX) {
        nearBackdrop->stopAllActions();
        nearBackdrop->setPosition(Vec2(kNearEndX, kBackdropY));
        if (farBackdrop) farBackdrop->setPosition(Vec2(kFarEndX, kBackdropY));
        lion->stopAllActions();
        cart->stopAllActions();
        stage::AudioEngine::getInstance()->stopEffect(walkSound);
        // Only the stepping ends here. walkingForward stays true until stopStepForward() runs, for
        // example after the finger lifts.
        unschedule(&Marvo_ShoppingLayer::stepForward);
        backToFirstFrame();
        backwardPromtf();
        return;
    }
    nearBackdrop->setPositionX(nearBackdrop->getPositionX() - kStep);
    if (farBackdrop) farBackdrop->setPositionX(farBackdrop->getPositionX() - kStep);
}

// Mirror of stepForward(): the shelves move right until the near backdrop is back at its start,
// and then the forward arrow pulses.
void Marvo_ShoppingLayer::stepBackward(float) {
    if (nearBackdrop->getPositionX() + kStep >= kNearStartX) {
        nearBackdrop->stopAllActions();
        nearBackdrop->setPosition(Vec2(kNearStartX, kBackdropY));
        lion->stopAllActions();
        cart->stopAllActions();
        stage::AudioEngine::getInstance()->stopEffect(walkSound);
        unschedule(&Marvo_ShoppingLayer::stepBackward);
        backToFirstFrame();
        forwardPromtf();
        return;
    }
    nearBackdrop->setPositionX(nearBackdrop->getPositionX() + kStep);
    if (farBackdrop) farBackdrop->setPositionX(farBackdrop->getPositionX() + kStep);
}

// Ends a forward walk on release, on sliding off the arrow, on a change of direction or at the end
// of a trip. It may also run after stepForward() has already halted at the shelf's end, and then
// mainly clears the flag and the arrow's scale.
void Marvo_ShoppingLayer::stopStepForward() {
    stage::AudioEngine::getInstance()->stopEffect(walkSound);
    unschedule(&Marvo_ShoppingLayer::stepForward);
    lion->stopAllActions();
    cart->stopAllActions();
    walkingForward = false;
    forwardArrow->setScale(1.0f);
    backToFirstFrame();
}

void Marvo_ShoppingLayer::stopStepBackward() {
    stage::AudioEngine::getInstance()->stopEffect(walkSound);
    unschedule(&Marvo_ShoppingLayer::stepBackward);
    lion->stopAllActions();
    cart->stopAllActions();
    walkingBack = false;
    backArrow->setScale(1.0f);
    backToFirstFrame();
}

// Stopping an animation leaves whatever frame was showing, so the standing pictures are put back,
// along with the lion's x that the walk had changed.
void Marvo_ShoppingLayer::backToFirstFrame() {
    auto* frames = stage::SpriteFrameCache::getInstance();
    if (auto standing = frames->spriteFrameByName(kLionStanding)) lion->setDisplayFrame(standing);
    lion->setPositionX(kLionX);
    if (auto standing = frames->spriteFrameByName(kCartStanding)) cart->setDisplayFrame(standing);
}

namespace {

// One beat takes 4 x 0.25 = 1 s and starts and ends at scale 1.0, so the repeats join smoothly. It
// never finishes by itself; stopping the arrow's actions ends it.
stage::Ptr<stage::Action> pulse() {
    using namespace stage;
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.25f, 1.0f),
                         ScaleTo::create(0.25f, 0.9f), ScaleTo::create(0.25f, 1.0f)));
}

}  // namespace

// Does more than hint at the arrow: this is where touches come back on after rightAppear()
// switched them off.
void Marvo_ShoppingLayer::forwardPromtf() {
    forwardArrow->runAction(pulse());
    setTouchEnabled(true);
}

void Marvo_ShoppingLayer::backwardPromtf() {
    backArrow->runAction(pulse());
}
