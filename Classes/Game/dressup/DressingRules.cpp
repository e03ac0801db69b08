// What the child does in the dress-up game: picking things from the wardrobe or from the lion,
// dragging them, and dropping them to put them on, move them or take them off again; and the
// lion's reaction to what he is made to wear.
#include <algorithm>
#include <optional>

#include "Game/dressup/Outfit.h"
#include "Game/dressup/changeClothesLayer.h"
#include "PersonalApi.h"

using namespace dressup;
using stage::AudioEngine;
using stage::CallFuncN;
using stage::DelayTime;
using stage::FadeTo;
using stage::FiniteTimeAction;
using stage::MoveTo;
using stage::Node;
using stage::ParticleSystemQuad;
using stage::Ptr;
using stage::RotateTo;
using stage::ScaleTo;
using stage::Sequence;
using stage::Spawn;
using stage::Sprite;
using stage::SpriteFrameCache;
using stage::Touch;
using stage::Vec2;

namespace {

// Cuts both coordinates to whole numbers, towards zero: a y of 121.5 becomes 121. startX and
// startY are ints, so a drag starts from, and snaps back to, whole points.
Vec2 truncated(const Node* node) {
    return Vec2(static_cast<float>(static_cast<int>(node->getPositionX())),
                static_cast<float>(static_cast<int>(node->getPositionY())));
}

// Actions started on one node run side by side, so a step that must come after another gets its
// place in time from this leading delay.
Ptr<FiniteTimeAction> later(float seconds, const Ptr<FiniteTimeAction>& action) {
    return Sequence::create(DelayTime::create(seconds), action);
}

}  // namespace

// ---- the word card ----

void changeClothesLayer::moveCard(const Vec2& at, float seconds) {
    // The card and its box are two separate children that must travel together. Either may be
    // missing, and the other still moves.
    for (int tag : {kTagWordCard, kTagWordBox})
        if (Node* card = child(tag)) card->runAction(MoveTo::create(seconds, at));
}

void changeClothesLayer::hideCard(float seconds) {
    // The fades started by playWordAudio have to stop first. Left running, they would go on
    // setting the opacity against this fade-out and could bring the card back.
    wordFadeA.stop();
    wordFadeB.stop();
    for (int tag : {kTagWordCard, kTagWordBox})
        if (Node* card = child(tag)) card->runAction(FadeTo::create(seconds, 0));
}

void changeClothesLayer::playWordAudio(int tag) {
    Node* item = getChildByTag(tag);
    if (!item) return;
    const Item* row = findItem(tag);
    // A tag outside the catalogue makes no sound but still gets a card, with kUnknownPicture on
    // it. A tag without a child does nothing at all.
    if (row) AudioEngine::getInstance()->playEffect(row->word->clip);
    Sprite* card = child(kTagWordCard);
    Sprite* box = child(kTagWordBox);
    if (card) {
        if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(row ? row->word->picture
                                                                                : kUnknownPicture))
            card->setDisplayFrame(frame);
    }
    // Ends the fades of the word before, or their closing fade-out would hide the new card too
    // early.
    wordFadeA.stop();
    wordFadeB.stop();
    const Vec2 at = truncated(item) + Vec2(kCardOffsetX, cardOffsetY(tag));
    // Shows one sprite for 1.2 seconds in all: 0.1 fading in, 1.0 standing, 0.1 fading out. The
    // returned handle is kept in wordFadeA or wordFadeB so that hideCard and the next word can
    // stop it.
    auto show = [&at](Sprite* s) {
        s->setOpacity(0);
        s->setPosition(at);
        return s->runAction(Sequence::create(FadeTo::create(0.1f, 255), DelayTime::create(1.0f),
                                             FadeTo::create(0.1f, 0)));
    };
    if (card) wordFadeA = show(card);
    if (box) wordFadeB = show(box);
}

// ---- the wardrobe list ----

void changeClothesLayer::removeFromWardrobe(Sprite* item) {
    // Compares pointers, not tags. An item that is not in the list changes nothing, and the sprite
    // stays a child of the layer.
    clothesArray.erase(std::remove_if(clothesArray.begin(), clothesArray.end(),
                                      [item](const Ptr<Sprite>& s) { return s.get() == item; }),
                       clothesArray.end());
}

void changeClothesLayer::addToWardrobe(Sprite* item) {
    // The isPickable test keeps an item from being listed twice. A new entry goes to the end, so
    // pickFromWardrobe tests it last.
    if (!isPickable(item->getTag()))
        clothesArray.push_back(std::static_pointer_cast<Sprite>(item->self()));
}

// ---- touches ----

bool changeClothesLayer::ccTouchBegan(Touch* touch) {
    // The tests run from the strongest claim to the weakest: the lock, an open photo, the camera,
    // the arrows, then things to wear. The result is true just when a drag has begun; a tap on a
    // control is finished here and returns false.
    if (!canTouch) return false;
    if (photoShown) {
        dismissPhoto();
        return false;
    }
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (Sprite* camera = child(kTagCamera); camera && camera->boundingBox().containsPoint(point)) {
        takePhoto();
        return false;
    }
    if (Sprite* prev = child(kTagPrevArrow); prev && prev->boundingBox().containsPoint(point)) {
        turnPrevious(prev);
        return false;
    }
    if (Sprite* next = child(kTagNextArrow); next && next->boundingBox().containsPoint(point)) {
        turnNext(next);
        return false;
    }
    // The wardrobe goes first; pickWorn runs only if no wardrobe item lies under the finger.
    return pickFromWardrobe(point) || pickWorn(point);
}

bool changeClothesLayer::pickFromWardrobe(const Vec2& point) {
    for (const Ptr<Sprite>& item : clothesArray) {
        // The first hit in list order wins, whatever the z-order of overlapping items.
        if (!item->boundingBox().containsPoint(point)) continue;
        AudioEngine::getInstance()->playEffect(kPick);
        // Locks out further touches from the pick until resetCanTouchView runs after the drop, so
        // a second finger cannot replace currentTag or the start point in mid-drag.
        canTouch = false;
        const Vec2 at = truncated(item.get());
        startX = static_cast<int>(at.x);
        startY = static_cast<int>(at.y);
        currentTag = item->getTag();
        reorderChild(item.get(), kZDragged);
        playWordAudio(currentTag);
        return true;
    }
    return false;
}

bool changeClothesLayer::pickWorn(const Vec2& point) {
    for (Place place : kPickOrder) {
        // A tag of 0 means that the place is empty.
        const int tag = worn(place);
        Sprite* item = tag ? child(tag) : nullptr;
        // Worn things sit at x 810 or more, so one at 400 or less is not on the lion at this
        // moment and must not be caught there.
        if (!item || item->getPositionX() <= kWardrobeEdge) continue;
        if (!item->boundingBox().containsPoint(point)) continue;
        canTouch = false;
        AudioEngine::getInstance()->playEffect(kPick);
        const Vec2 at = truncated(item);
        startX = static_cast<int>(at.x);
        startY = static_cast<int>(at.y);
        currentTag = tag;
        reorderChild(item, kZDragged);
        // A dragged thing is shown a little larger than when worn: swim ring 81 goes from 0.85 to
        // 0.935, a swimsuit from 1 to 1.1. wornDropped and ccTouchCancelled put the worn scale
        // back.
        if (isHand(place))
            item->setScale(heldAgainScale(tag));
        else if (place == Place::Swimwear && isSwimsuit(tag))
            item->setScale(kSuitHeldAgain);
        else
            item->setScale(placeRow(place).heldAgainScale);
        hideCard(0.1f);
        return true;
    }
    return false;
}

void changeClothesLayer::ccTouchMoved(Touch* touch) {
    Node* item = currentTag ? getChildByTag(currentTag) : nullptr;
    if (!item) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    // The item's position jumps to the finger itself; the distance between finger and item at the
    // pick is not kept.
    item->setPosition(point);
    const Vec2 card = point + Vec2(kCardOffsetX, cardOffsetY(currentTag));
    for (int tag : {kTagWordCard, kTagWordBox})
        if (Node* c = child(tag)) c->setPosition(card);
}

void changeClothesLayer::ccTouchEnded(Touch* touch) {
    const Vec2 drop = convertTouchToNodeSpace(touch);
    Sprite* item = currentTag ? child(currentTag) : nullptr;
    // Asked before anything below changes the outfit. The answer tells a worn thing being moved
    // from a wardrobe thing being tried on, and each takes its own branch.
    const std::optional<Place> place = outfit.wornPlace(currentTag);
    if (!item) {
        // Nothing to drop: the lock still ends as after any drop.
    } else if (place) {
        wornDropped(item, *place, drop);
    } else if (item->getPositionX() < kDropLine) {
        AudioEngine::getInstance()->playEffect(kTakeOff);
        const Vec2 start(static_cast<float>(startX), static_cast<float>(startY));
        // changeZorder waits for the end of the flight, so the item stays above the rest at
        // kZDragged until it is back in its slot.
        item->runAction(Sequence::create(MoveTo::create(0.3f, start),
                                         CallFuncN::create([this](Node* n) { changeZorder(n); })));
        moveCard(start + Vec2(kCardOffsetX, cardOffsetY(currentTag)), 0.3f);
    } else {
        putOn(item, drop);
        removeFromWardrobe(item);
    }
    // 0.32 seconds is just longer than the 0.3 second flights started above, so the next touch
    // cannot catch an item halfway through one of them.
    runAction(stage::waitThen(kDropLockSeconds, [this] { resetCanTouchView(); }));
    // With 0 here, a later move finds no item. Delayed steps must therefore carry their own tag,
    // as the one in putOn does.
    currentTag = 0;
}

void changeClothesLayer::ccTouchCancelled(Touch*) {
    hideCard(0.01f);
    Sprite* item = currentTag ? child(currentTag) : nullptr;
    const std::optional<Place> worn = outfit.wornPlace(currentTag);
    const Vec2 start(static_cast<float>(startX), static_cast<float>(startY));
    if (!item) {
    } else if (worn) {
        // A cancelled drag changes nothing in the outfit: a worn thing returns to where it was
        // picked, with the scale, turn and z-order of its place.
        const Place place = *worn;
        AudioEngine::getInstance()->playEffect(kClothesOn);
        item->runAction(MoveTo::create(0.1f, start));
        if (isHand(place)) {
            const int tag = item->getTag();
            const float r = heldRotation(tag, place);
            item->runAction(ScaleTo::create(0.01f, heldScaleX(tag, place), heldOf(tag).scale));
            // The turn waits until the 0.01 second scaling is over and ends at 0.09 seconds,
            // inside the 0.1 second move.
            item->runAction(r != 0 ? later(0.02f, RotateTo::create(0.07f, r))
                                   : Ptr<FiniteTimeAction>(RotateTo::create(0.1f, 0)));
        } else if (place == Place::Swimwear && isSwimsuit(item->getTag())) {
            item->setScale(kSuitScale);
        } else {
            item->setScale(placeRow(place).wornScale);
        }
        reorderChild(item, placeRow(place).reseatZ);
    } else if (setOf(item->getTag()) == curInterface) {
        // A wardrobe thing of the set on show goes to its layout position, not to startX and
        // startY. Hat 42, for example, gets scale 1 and rotation -8 from its pose.
        const Pose pose = wardrobePose(item->getTag());
        const LayoutEntry entry = layoutEntry(item->getTag());
        item->runAction(ScaleTo::create(0.1f, pose.scale));
        item->runAction(
            Sequence::create(RotateTo::create(0.01f, 0), RotateTo::create(0.09f, pose.rotation)));
        item->runAction(MoveTo::create(0.1f, Vec2(entry.x, entry.y)));
        reorderChild(item, kZWardrobe);
    } else {
        // The item's set is no longer the one on show, so it has no slot to return to and leaves
        // the screen.
        reorderChild(item, kZThrown);
        item->runAction(MoveTo::create(0.1f, Vec2(kThrownX, kThrownY)));
    }
    runAction(stage::waitThen(0.11f, [this] { resetCanTouchView(); }));
}

// ---- putting on ----

void changeClothesLayer::putOn(Sprite* item, const Vec2& drop) {
    const int tag = item->getTag();
    // The outfit is updated first and decides the place and what has to make room; the sprites
    // then follow its answer. A sentBack of 0 means that nothing returns to the wardrobe.
    const Outfit::Change change = outfit.putOn(tag, drop.x);
    const Place place = change.place;
    if (Sprite* s = change.sentBack ? child(change.sentBack) : nullptr) backToWardrobe(s);
    for (int thrown : change.thrown)
        if (Sprite* s = child(thrown)) throwOff(s, 0.2f, 0.2f);

    AudioEngine::getInstance()->playEffect(kClothesOn);
    const Vec2 to = wornPosition(tag, place);
    item->runAction(MoveTo::create(0.3f, to));
    switch (place) {
        case Place::Trousers:
            item->runAction(ScaleTo::create(0.3f, 0.65f));
            break;
        case Place::Swimwear:
            // Swimsuits 75 to 77 are worn at scale 1, trunks 71 to 74 at 0.65.
            item->runAction(ScaleTo::create(0.3f, isSwimsuit(tag) ? kSuitScale : 0.65f));
            break;
        case Place::Glasses:
            item->runAction(ScaleTo::create(0.3f, 1));
            break;
        case Place::Hat:
            // Undoes the wardrobe pose: hat 46 hangs at scale 0.55 and rotation 14, and is worn at
            // scale 1 and rotation 0.
            item->runAction(RotateTo::create(0.3f, 0));
            item->runAction(ScaleTo::create(0.3f, 1));
            break;
        case Place::Footwear: {
            // Shoes on the feet have a picture of their own: tag 54 takes frame 4 of the run. If
            // the frame is not found, the wardrobe picture stays. backToWardrobe and takeOff
            // change it back.
            const std::string name = PersonalApi::frameName(kWornShoes.prefix, tag - 50);
            if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(name))
                item->setDisplayFrame(frame);
            break;
        }
        case Place::HandA:
        case Place::HandB: {
            const Held& h = heldOf(tag);
            // Things mirrored in hand B need a separate x scale, which heldScaleX gives for the
            // hand. The others use one scale for both axes.
            if (h.mirrorInB)
                item->runAction(ScaleTo::create(0.1f, heldScaleX(tag, place), h.scale));
            else
                item->runAction(later(0.1f, ScaleTo::create(0.1f, h.scale)));
            // Starts at 0.2 and lasts 0.1, so the turn ends together with the 0.3 second move.
            // Things with no rotation skip it.
            if (h.rotationA != 0)
                item->runAction(later(0.2f, RotateTo::create(0.1f, heldRotation(tag, place))));
            break;
        }
        // Tops need nothing more: their wardrobe pose already has the worn scale of 1 and no
        // rotation.
        default:
            break;
    }
    moveCard(cardPosition(tag, place), 0.3f);
    // Until it lands, the item keeps kZDragged and flies in front of the lion.
    item->runAction(stage::waitThenWithNode(0.3f, [this](Node* n) { changeZorder(n); }));
    // A mood must not replace the talking look while a line is being said. Swimsuit 77 is the one
    // thing that makes him unhappy.
    if (lionSayNum != kTalking) setMood(tag == kDislikedSwimsuit ? kUnhappy : kHappy);
    startEffect(tag);
    // The reaction comes a second later, when the item has landed. The tag is captured and looked
    // up again, so a child that is gone by then causes no reaction.
    runAction(stage::waitThen(1.0f, [this, tag] {
        if (Node* worn = getChildByTag(tag)) playLionPaopao(worn);
    }));
}

void changeClothesLayer::backToWardrobe(Sprite* item) {
    const int tag = item->getTag();
    const Place place = placeFor(tag);
    const float y = item->getPositionY();
    const Vec2 away(-600, y);
    const LayoutEntry entry = layoutEntry(tag);
    const Pose pose = wardrobePose(tag);
    // The return is a hidden jump, not a flight: the item vanishes, is moved out of sight at its
    // own height, jumps to its slot at 0.3 seconds and grows back from scale 0.1. The actions run
    // in parallel and share one timeline, so changing one delay means checking the others.
    if (place == Place::Footwear || place == Place::Glasses) {
        // Gone at once; the fade-in below brings it back in the wardrobe.
        item->setOpacity(0);
        item->runAction(
            later(0.19f, MoveTo::create(place == Place::Footwear ? 0.1f : 0.01f, away)));
    } else {
        item->runAction(
            later(place == Place::Hat ? 0.29f : 0.19f,
                  Sequence::create(FadeTo::create(0.01f, 0), MoveTo::create(0.01f, away))));
    }

    Ptr<FiniteTimeAction> jump = MoveTo::create(0.01f, Vec2(entry.x, entry.y));
    // Only a hat has a tilt in its pose. It gets it during the jump, before it can be seen in the
    // slot.
    if (place == Place::Hat) jump = Spawn::create(jump, RotateTo::create(0.01f, pose.rotation));
    item->runAction(Sequence::create(DelayTime::create(0.3f), jump, FadeTo::create(0.01f, 255)));

    if (place == Place::Footwear || place == Place::Glasses) {
        if (place == Place::Footwear) {
            // putOn gave the shoes their worn picture; the layout entry holds the wardrobe one.
            if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(entry.img))
                item->setDisplayFrame(frame);
            item->setPosition(placeRow(Place::Footwear).wornX, placeRow(Place::Footwear).wornY);
        }
        item->setScale(0.5f);
        item->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.01f, 0.1f),
                                         ScaleTo::create(0.03f, pose.scale)));
    } else {
        std::vector<Ptr<FiniteTimeAction>> pop = {DelayTime::create(0.31f),
                                                  ScaleTo::create(0.01f, 0.1f)};
        // Clears the rotation the thing had in the hand.
        if (isHand(place)) pop.push_back(RotateTo::create(0.01f, 0));
        pop.push_back(ScaleTo::create(place == Place::Hat ? 0.01f : 0.03f, pose.scale));
        item->runAction(Sequence::create(pop));
    }
    addToWardrobe(item);
}

void changeClothesLayer::throwOff(Sprite* item, float delay, float seconds) {
    // The item stays a child, so its tag can still be found, but it is not added to clothesArray
    // and cannot be picked there. Its low z-order takes it behind the lion on the way out.
    reorderChild(item, kZThrown);
    item->runAction(later(delay, MoveTo::create(seconds, Vec2(kThrownX, kThrownY))));
}

// ---- moving or taking off a worn thing ----

void changeClothesLayer::wornDropped(Sprite* item, Place place, const Vec2& drop) {
    const PlaceRow& row = placeRow(place);
    const int tag = item->getTag();
    // The finger's position counts here, not the item's. The bounds are exclusive: a top dropped
    // at (850, 200) snaps back, one dropped at x 800 comes off.
    if (row.keep.contains(drop.x, drop.y)) {
        AudioEngine::getInstance()->playEffect(kClothesOn);
        item->runAction(
            MoveTo::create(0.1f, Vec2(static_cast<float>(startX), static_cast<float>(startY))));
        if (isHand(place)) {
            const float r = heldRotation(tag, place);
            item->runAction(ScaleTo::create(0.01f, heldScaleX(tag, place), heldOf(tag).scale));
            item->runAction(r != 0 ? later(0.02f, RotateTo::create(0.1f, r))
                                   : Ptr<FiniteTimeAction>(RotateTo::create(0.1f, 0)));
        } else if (place == Place::Swimwear && isSwimsuit(tag)) {
            item->setScale(kSuitScale);
        } else {
            item->setScale(row.wornScale);
        }
        reorderChild(item, row.reseatZ);
        return;
    }
    if (isHand(place)) {
        // The hand zones meet at x 900, B on the left and A on the right. A thing from hand A
        // dropped at (820, 150) changes to hand B.
        const Place other = place == Place::HandA ? Place::HandB : Place::HandA;
        if (placeRow(other).keep.contains(drop.x, drop.y)) {
            changeHands(item, place, other);
            return;
        }
    }
    takeOff(item, place);
}

void changeClothesLayer::changeHands(Sprite* item, Place from, Place to) {
    const int tag = item->getTag();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect(kTakeOff);
    if (from == Place::HandA) audio->playEffect(kClothesOn);
    // Returns the tag of the thing that was in the other hand, or 0 if it was empty. That thing
    // makes room and is not swapped into the first hand.
    const int thereTag = outfit.changeHands(from, to);
    if (Sprite* there = thereTag ? child(thereTag) : nullptr) {
        if (curInterface == setOf(there->getTag())) {
            backToWardrobe(there);
        } else {
            reorderChild(there, kZThrown);
            there->runAction(MoveTo::create(0.4f, Vec2(kThrownX, kThrownY)));
        }
    }
    item->runAction(MoveTo::create(0.3f, wornPosition(tag, to)));
    // Turns upright first and then into the angle of the new hand, in 0.3 seconds together, as
    // long as the move.
    item->runAction(
        Sequence::create(RotateTo::create(0.2f, 0), RotateTo::create(0.1f, heldRotation(tag, to))));
    const bool mirrored = heldOf(tag).mirrorInB;
    // A mirrored thing turns over late, near the end of the flight: spade 84 going to hand B
    // starts scaling at 0.29 seconds, ring 81 at 0.2.
    const float wait = to == Place::HandA ? (mirrored ? 0.19f : 0.1f) : (mirrored ? 0.29f : 0.2f);
    item->runAction(later(wait, ScaleTo::create(0.1f, heldScaleX(tag, to), heldOf(tag).scale)));
    item->runAction(stage::waitThenWithNode(0.3f, [this](Node* n) { changeZorder(n); }));
    if (lionSayNum != kTalking) setMood(kHappy);
}

void changeClothesLayer::takeOff(Sprite* item, Place place) {
    const int tag = item->getTag();
    outfit.takeOff(place);
    AudioEngine::getInstance()->playEffect(kTakeOff);
    // Only the set on show has slots in view. A thing of another set leaves the screen and is not
    // added to the list.
    if (setOf(tag) != curInterface) {
        reorderChild(item, kZThrown);
        item->runAction(MoveTo::create(0.4f, Vec2(kThrownX, kThrownY)));
        return;
    }
    const LayoutEntry entry = layoutEntry(tag);
    const Pose pose = wardrobePose(tag);
    if (place == Place::Footwear) {
        if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(entry.img))
            item->setDisplayFrame(frame);
    }
    std::vector<Ptr<FiniteTimeAction>> steps = {
        MoveTo::create(isHand(place) ? 0.29f : 0.3f, Vec2(entry.x, entry.y))};
    if (place == Place::Hat) steps.push_back(RotateTo::create(0.01f, pose.rotation));
    if (isHand(place)) steps.push_back(RotateTo::create(0.01f, 0));
    steps.push_back(ScaleTo::create(0.1f, pose.scale));
    item->runAction(Sequence::create(steps));
    // Set at once, not on arrival, so the item passes behind the lion, who stands at kZLion.
    reorderChild(item, kZWardrobe);
    addToWardrobe(item);
}

// ---- effects and reactions ----

void changeClothesLayer::startEffect(int tag) {
    for (const Effect& effect : kEffects) {
        if (effect.tag != tag) continue;
        // Comes before the new particles are added, because they reuse the tags of earlier ones.
        // An item without a row in kEffects leaves running particles alone.
        removeLizi();
        cameraRun();
        for (int t : {kTagEffect, kTagEffectTwo}) {
            // Only glasses 66 get a second copy, under its own tag.
            if (t == kTagEffectTwo && !effect.twice) break;
            auto particles = ParticleSystemQuad::create(effect.particles);
            if (!particles) continue;
            particles->setPosition(Vec2(effect.x, effect.y));
            particles->setAutoRemoveOnFinish(true);
            addChild(particles, kZEffect, t);
        }
        AudioEngine::getInstance()->playEffect(effect.sound);
    }
}

void changeClothesLayer::celebrate() {
    removeLizi();
    AudioEngine::getInstance()->playEffect(kFanfare);
    if (auto stars = ParticleSystemQuad::create(kCelebration)) {
        stars->setPosition(Vec2(kCelebrationX, kCelebrationTop));
        stars->setAutoRemoveOnFinish(true);
        addChild(stars, kZEffect, kTagEffect);
        // After two seconds the emitter jumps from the top edge to below the screen.
        stars->runAction(later(2.0f, MoveTo::create(0.01f, Vec2(kCelebrationX, kCelebrationGone))));
    }
    cameraRun();
}

void changeClothesLayer::playLionPaopao(Node* item) {
    if (!item) return;
    const Item* row = findItem(item->getTag());
    if (!row) return;
    const bool talking = lionSayNum == kTalking;
    switch (row->reaction) {
        case Reaction::TooHot:
            if (!talking) lionSay(kHot);
            break;
        case Reaction::Dislike:
            if (!talking) lionSay(kDislikesIt);
            break;
        // These are the four items with a row in kEffects, and startEffect has already answered
        // for them.
        case Reaction::None:
            break;
        case Reaction::Bubble:
            // With this picture already in the bubble, nothing restarts and no line is said:
            // goggles after a swim cap leave the swimming bubble as it is.
            if (getChildByTag(kTagBubble) && boardType == row->board) break;
            // addPaopao takes no argument, so the board has to be set before it runs.
            boardType = row->board;
            bubbleTimer.stop();
            bubbleDelay = runAction(stage::waitThen(0.1f, [this] { addPaopao(); }));
            if (!talking) lionSay(row->talk);
            break;
        case Reaction::General:
            // The celebration does not wait for a line to end; just the praise does, and it comes
            // about every second time.
            if (outfit.complete()) celebrate();
            if (!talking && stage::arc4random() % 2 == 0) lionSay(kLikesIt);
            break;
    }
}
