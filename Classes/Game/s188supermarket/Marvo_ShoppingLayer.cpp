/*
 * Builds the supermarket scene and turns the touches of one finger into picks, drags and arrow
 * presses. Shelf items are children of the near backdrop and scroll with it, while the cart,
 * board, arrows and dragged copy belong to the layer, so a touch is converted between the two
 * spaces before items are tested. A pick hides the shelf item and shows one reusable copy under
 * the finger; lifting the finger hands the point to drop(). Once the scene transition is over,
 * cloud() starts the chain of timed steps that makes up a trip.
 */
#include "Game/s188supermarket/Marvo_ShoppingLayer.h"

#include "Game/s188supermarket/ObjSprite.h"
#include "Game/s188supermarket/ShelfStock.h"
#include "Game/s188supermarket/ShoppingData.h"
#include "PersonalApi.h"
#include "stage/render/Framebuffer.h"

using namespace supermarket;
using stage::Vec2;

// Order matters here: the sprite sheet is loaded before any sprite is made from a frame name, and
// the near backdrop exists before stockShelves() hangs items on it.
bool Marvo_ShoppingLayer::init() {
    using namespace stage;
    if (!GameBaseLayer::init()) return false;
    walkingForward = walkingBack = dragging = false;
    // Off-screen target for the solid-pixel test, made once and kept for every touch.
    pixelTarget = Framebuffer::create(static_cast<int>(kPixelTargetWidth),
                                      static_cast<int>(kPixelTargetHeight));
    loadSpriteSheet(kSheet);

    if (auto far = Sprite::create(kFarBackdrop)) {
        far->setPosition(Vec2(kFarStartX, kBackdropY));
        addChild(far, 1);
        // A plain pointer is enough because the layer's child list keeps the sprite alive. It
        // stays null when the picture fails to load, so users of farBackdrop check it first.
        farBackdrop = far.get();
    }
    auto near = Sprite::create(kNearBackdrop);
    if (!near) near = Sprite::create();  // the items still need a parent
    near->setPosition(Vec2(kNearStartX, kBackdropY));
    // Has the same draw order as the far backdrop; being added later puts it in front.
    addChild(near, 1);
    nearBackdrop = near.get();
    if (auto people = Sprite::createWithSpriteFrameName(kPeople)) {
        people->setPosition(Vec2(kPeopleX, kPeopleY));
        nearBackdrop->addChild(people);
    }
    stockShelves();
    addCartAndLion();
    addBoardAndArrows();

    // One copy serves every drag. Its visibility also tells ccTouchesBegan whether an item is
    // already in the hand, so it has to start hidden.
    auto copy = ObjSprite::createWithSpriteFrameName(itemFrameName(1));
    if (!copy) copy = ObjSprite::create();
    copy->setVisible(false);
    copy->setPosition(Vec2(kIdleCopyX, kCopyHiddenY));
    addChild(copy, 2);
    draggedCopy = copy.get();

    AudioEngine::getInstance()->preloadBackgroundMusic(kMusic);
    setTouchMode(Touch::AllAtOnce);
    setTouchPriority(0);
    return true;
}

// Fills the shelves from the stock list. The call in the loop needs its namespace because this
// method has the same name and would hide it.
void Marvo_ShoppingLayer::stockShelves() {
    for (const ShelfPlace& place : supermarket::stockShelves()) {
        auto item = ObjSprite::createWithSpriteFrameName(itemFrameName(place.kind));
        // An item without a picture is left out of both the backdrop and shelfItems, so entries of
        // shelfItems are never null.
        if (!item) continue;
        item->setPosition(Vec2(place.x, place.y));
        item->setRotation(place.rotation);
        item->setOriPosition(item->getPosition());
        item->setoriZorder(place.z);
        // The kind is stored as the tag, and pick(), shelfItemOfKind() and drop() all read it from
        // there.
        nearBackdrop->addChild(item, place.z, place.kind);
        shelfItems.push_back(item);
    }
}

// Cart and lion start fully transparent and are faded in by cloud(). The lion is a child of the
// cart, so moving the cart in lionOut() carries it along.
void Marvo_ShoppingLayer::addCartAndLion() {
    using namespace stage;
    auto cartSprite = Sprite::createWithSpriteFrameName(kCartStanding);
    // An empty sprite stands in for a missing picture because later code uses cart and lion
    // without a null check.
    if (!cartSprite) cartSprite = Sprite::create();
    cartSprite->setPosition(Vec2(kCartX, kCartY));
    cartSprite->setOpacity(0);
    addChild(cartSprite, 2, kTagCart);
    cart = cartSprite.get();
    auto lionSprite = Sprite::createWithSpriteFrameName(kLionStanding);
    if (!lionSprite) lionSprite = Sprite::create();
    lionSprite->setPosition(Vec2(kLionX, kLionY));
    lionSprite->setOpacity(0);
    cart->addChild(lionSprite, 2, kTagLion);
    lion = lionSprite.get();
}

void Marvo_ShoppingLayer::addBoardAndArrows() {
    using namespace stage;
    auto boardSprite = Sprite::createWithSpriteFrameName(kBoard);
    if (!boardSprite) boardSprite = Sprite::create();
    boardSprite->setPosition(Vec2(kBoardX, kBoardY));
    addChild(boardSprite, 3, kTagBoard);
    board = boardSprite.get();
    for (float x : {kBoardEndLeftX, kBoardEndRightX}) {
        if (auto end = Sprite::create(kBoardEnd)) {
            end->setPosition(Vec2(x, kBoardY));
            addChild(end, 3);
        }
    }
    // Each row carries the address of the member to fill, so one loop can build both arrows and
    // store their pointers.
    const struct {
        const char* frame;
        float x;
        int tag;
        Sprite** slot;
    } arrows[] = {{kForwardArrow, kForwardX, kTagForwardArrow, &forwardArrow},
                  {kBackArrow, kBackX, kTagBackArrow, &backArrow}};
    for (const auto& a : arrows) {
        auto arrow = Sprite::createWithSpriteFrameName(a.frame);
        if (!arrow) arrow = Sprite::create();
        arrow->setPosition(Vec2(a.x, kArrowY));
        addChild(arrow, 2, a.tag);
        *a.slot = arrow.get();
    }
}

void Marvo_ShoppingLayer::onEnter() {
    GameBaseLayer::onEnter();
    stage::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
}

void Marvo_ShoppingLayer::onExit() {
    GameBaseLayer::onExit();
}

// The trip starts here rather than in onEnter(), so its first steps don't play during the scene
// transition.
void Marvo_ShoppingLayer::onEnterTransitionDidFinish() {
    GameBaseLayer::onEnterTransitionDidFinish();
    stage::AudioEngine::getInstance()->playEffect(kBegin);
    cloud();
}

// Following only id 0 keeps a second finger from moving or dropping the item that the first one
// holds.
stage::Touch* Marvo_ShoppingLayer::firstFinger(const std::vector<stage::Touch*>& touches) {
    for (stage::Touch* t : touches)
        if (t && t->getId() == 0) return t;
    return nullptr;
}

ObjSprite* Marvo_ShoppingLayer::shelfItemOfKind(int kind) const {
    for (const auto& item : shelfItems)
        if (item->getTag() == kind && item->isVisible()) return item.get();
    return nullptr;
}

ObjSprite* Marvo_ShoppingLayer::itemUnder(Vec2 point) const {
    // Goes through world space because the backdrop slides. With the backdrop 100 to the left of
    // its start, the same screen point lies 100 further right along the shelf.
    const Vec2 inShelf = nearBackdrop->convertToNodeSpace(convertToWorldSpace(point));
    // Where boxes overlap, the first item in stocking order wins, whatever its draw order.
    for (const auto& item : shelfItems) {
        if (!item->isVisible() || !item->boundingBox().containsPoint(inShelf)) continue;
        return item.get();
    }
    return nullptr;
}

void Marvo_ShoppingLayer::ccTouchesBegan(const std::vector<stage::Touch*>& touches) {
    stage::Touch* touch = firstFinger(touches);
    if (!touch) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    lastTouch = point;
    // While the copy is showing, an item is already held and no second one may be picked.
    if (!draggedCopy->isVisible()) {
        if (ObjSprite* item = itemUnder(point)) {
            const Vec2 inShelf = nearBackdrop->convertToNodeSpace(convertToWorldSpace(point));
            // The pixel target is 1800 wide: items beyond it are picked by their box alone.
            if (item->getPositionX() > kPixelTargetWidth || isHaveAlpha(inShelf, item)) {
                pick(item, point);
                return;
            }
            // A clear part of an item's box covers no other item, but the arrows drawn over
            // the shelves still answer there.
            pickedItem = item;
        }
    }
    // Arrows are children of the layer, so the unconverted point is the right one to test.
    if (forwardArrow->boundingBox().containsPoint(point))
        pressArrow(true);
    else if (backArrow->boundingBox().containsPoint(point))
        pressArrow(false);
}

// Swaps the shelf item for the dragged copy. The item is only hidden and keeps its place, so a
// wrong drop can bring it back just by showing it.
void Marvo_ShoppingLayer::pick(ObjSprite* item, Vec2 point) {
    stage::AudioEngine::getInstance()->playEffect(kPick);
    item->setVisible(false);
    draggedCopy->setScale(1.1f);
    if (auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
            itemFrameName(item->getTag())))
        draggedCopy->setDisplayFrame(frame);
    // Must come before addWord(), which takes the word and its sound from this tag; drop() reads
    // it later too.
    draggedCopy->setTag(item->getTag());
    draggedCopy->setPosition(point + Vec2(0, kPickLift));
    draggedCopy->setVisible(true);
    addWord(draggedCopy);
    dragging = true;
    pickedItem = item;
}

void Marvo_ShoppingLayer::ccTouchesMoved(const std::vector<stage::Touch*>& touches) {
    stage::Touch* touch = firstFinger(touches);
    if (!touch) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (dragging) {
        draggedCopy->setPosition(point + Vec2(0, kPickLift));
        lastTouch = point;
        return;
    }
    lastTouch = point;
    if (!pressedArrow || pressedArrow->boundingBox().containsPoint(point)) return;
    // Sliding off the arrow stops the walk at once.
    if (pressedArrow == forwardArrow && walkingForward)
        stopStepForward();
    else if (pressedArrow == backArrow && walkingBack)
        stopStepBackward();
    else
        pressedArrow->setScale(1.0f);
    // Forgetting the arrow means that further moves do nothing and the later lift schedules no
    // second stop.
    pressedArrow = nullptr;
}

void Marvo_ShoppingLayer::ccTouchesEnded(const std::vector<stage::Touch*>& touches) {
    stage::Touch* touch = firstFinger(touches);
    if (!touch) return;
    const Vec2 point = convertTouchToNodeSpace(touch);
    lastTouch = point;
    if (dragging) {
        // The finger's own point is judged, not the copy's position, which is kPickLift higher.
        drop(point);
        return;
    }
    if (!pressedArrow) return;
    stage::Sprite* arrow = pressedArrow;
    pressedArrow = nullptr;
    arrow->setScale(1.0f);
    // Ends the pulse, which would otherwise keep changing the scale that was just reset.
    arrow->stopAllActions();
    // The lion walks on a little after the finger lifts.
    const bool forward = arrow == forwardArrow;
    // The delayed stop runs on the arrow itself, because that is where pressArrow() and
    // rightAppear() cancel it by stopping the arrow's actions.
    arrow->runAction(stage::Sequence::create(stage::DelayTime::create(kStopAfterRelease),
                                             stage::CallFunc::create([this, forward] {
                                                 if (forward)
                                                     stopStepForward();
                                                 else
                                                     stopStepBackward();
                                             })));
}

// A touch taken away by the system counts as a lift, so a held item is still dropped and a walk
// still ends.
void Marvo_ShoppingLayer::ccTouchesCancelled(const std::vector<stage::Touch*>& touches) {
    ccTouchesEnded(touches);
}

// The point must be in the space of the sprite's parent, which for shelf items is the near
// backdrop.
bool Marvo_ShoppingLayer::isHaveAlpha(Vec2 point, stage::Sprite* sprite) {
    return PersonalApi::isHaveAlphaInParentSpace(pixelTarget.get(), point, sprite);
}

// Shows the word of the copy's current tag for one second and plays its clip. The box and the
// image in it are made on first use and then reused with a new frame.
void Marvo_ShoppingLayer::addWord(ObjSprite* copy) {
    using namespace stage;
    if (!copy) return;
    auto* box = copy->getChildByTag<Sprite>(kTagWordBox);
    if (!box) {
        auto made = Sprite::createWithSpriteFrameName(kWordBox);
        if (!made) return;
        copy->addChild(made, 0, kTagWordBox);
        box = made.get();
    }
    const int kind = copy->getTag();
    // Kinds 1 to 3 get the box 32 lower than the others.
    box->setPosition(kind >= 1 && kind <= 3 ? Vec2(80, 145) : Vec2(80, 177));
    auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(wordFrameName(kind));
    auto* word = box->getChildByTag<Sprite>(kTagWordImage);
    if (!word && frame) {
        auto made = Sprite::createWithSpriteFrame(frame);
        box->addChild(made, 1, kTagWordImage);
        word = made.get();
    } else if (word && frame) {
        word->setDisplayFrame(frame);
    }
    if (word) word->setPosition(Vec2(171, 74));
    // Without this, the Hide from an earlier pick would cut the new word short: a second pick
    // after 0.6 s would lose its word 0.4 s later.
    box->stopAllActions();
    box->runAction(Sequence::create(Show::create(), DelayTime::create(1.0f), Hide::create()));
    // Keeps a tag outside the table from being used to look up a clip.
    if (kind >= 1 && kind <= kKindCount)
        AudioEngine::getInstance()->playEffect(supermarket::kind(kind).clip);
}

void Marvo_ShoppingLayer::myRemove(stage::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
