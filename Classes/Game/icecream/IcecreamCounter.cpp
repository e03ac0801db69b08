// The counter's pages, dragging copies of its things, and the ice cream: cone, scoops, toppings.
#include "Game/icecream/CounterRules.h"
#include "Game/icecream/ZQIcecream_JuiceLayer.h"

#include "PersonalApi.h"

using namespace icecream;
using stage::CallFunc;
using stage::CallFuncN;
using stage::DelayTime;
using stage::Node;
using stage::Ptr;
using stage::Sequence;
using stage::Sprite;
using stage::Vec2;

namespace {

Ptr<stage::FiniteTimeAction> bounceIn() {
    return stage::EaseBounceOut::create(stage::ScaleTo::create(0.5f, 1.0f));
}

}  // namespace

// ---- pages ----

void ZQIcecream_JuiceLayer::showItems(const SpriteList& items, size_t first) {
    // The second test stops at the end of the list, so a page past the last item shows nothing;
    // page 2 of the twelve ice items covers indexes 8 to 11.
    for (size_t i = 0; i < 4 && first + i < items.size(); ++i) {
        Sprite* item = items[first + i].get();
        item->setPosition(kCounterPlaces[i]);
        stage::AudioEngine::getInstance()->playEffect(kPick);
        item->runAction(bounceIn());
    }
}

void ZQIcecream_JuiceLayer::hideItems(const SpriteList& items) {
    // Every item shrinks, not just the current page, and keeps its position. Scale 0 is also what
    // makes startDrag pass over it.
    for (const auto& item : items) item->runAction(stage::ScaleTo::create(0.5f, 0));
}

void ZQIcecream_JuiceLayer::addstuffOnboard(Node* node) {
    // Page 1 offers the scoops, so their empty places must exist before one can be dropped; node
    // is then the cone that dropCone has just seated.
    if (icePage == 1) layOutScoops(node);
    showItems(iceItems, static_cast<size_t>(icePage) * 4);
}

void ZQIcecream_JuiceLayer::stuffoutboard(Node*) {
    hideItems(iceItems);
}

void ZQIcecream_JuiceLayer::addJstuffOnboard(Node*) {
    if (juicePage >= 2)
        showDecorations();
    else
        showItems(juiceItems, static_cast<size_t>(juicePage) * 4);
}

void ZQIcecream_JuiceLayer::stuffoutJboard(Node*) {
    hideItems(juiceItems);
}

// The empty places for the scoops, offsets from the cone's lower-left corner.
void ZQIcecream_JuiceLayer::layOutScoops(Node* cone) {
    scoopLayout = 1 + static_cast<int>(stage::arc4random() % 3);
    if (!cone) return;
    const stage::Size size = cone->getContentSize();
    // Subtracting half the size gives the lower-left corner only for a centre anchor and a cone at
    // full scale, which is the cone group's dragScale.
    const Vec2 corner = cone->getPosition() - Vec2(size.width / 2, size.height / 2);
    for (const Vec2& place : scoopPlaces(cone->getTag(), corner, scoopLayout)) {
        auto slot = Sprite::createWithSpriteFrameName(kEmptyScoop);
        if (!slot) continue;
        slot->setPosition(place);
        productBatch->addChild(slot);
        emptySlots.push_back(slot);
    }
}

void ZQIcecream_JuiceLayer::changSpriteZord(Node* sprite) {
    // Scoops placed earlier lie in front: with four places and each move finished before the next
    // drop, they get 99, 97, 95 and 93. The step of 2 leaves a free level above each scoop for its
    // topping.
    productBatch->reorderChild(sprite, 93 + 2 * static_cast<int>(emptySlots.size()));
}

// ---- dragging ----

bool ZQIcecream_JuiceLayer::startDrag(Vec2 point) {
    using namespace stage;
    // Indexed by the Group value below, so the order must match the enum.
    const bool open[] = {coneOpen, scoopOpen, toppingOpen, fruitOpen, cupOpen, decorOpen};
    for (const SpriteList* list : {&iceItems, &juiceItems}) {
        for (const auto& item : *list) {
            // A thing that is not shown on the counter cannot be picked up.
            if (item->getScale() <= 0 || !item->boundingBox().containsPoint(point)) continue;
            const int copyTag = item->getTag() + kCopyTagOffset;
            const ItemGroup* group = groupOf(copyTag);
            // A closed group skips only this item; the search goes on, as another item may lie
            // under the same point.
            if (!group || !open[static_cast<int>(group->group)]) continue;

            dragStart = point;
            AudioEngine::getInstance()->playEffect(kPick);
            auto copy = Sprite::createWithSpriteFrameName(copyFrame(copyTag, stage::arc4random));
            if (!copy) return false;
            copy->setPosition(point);
            copy->setScale(group->startScale);
            // The copy carries its tag into the batch because endDrag finds it again by dragTag,
            // not by a kept pointer.
            productBatch->addChild(copy, group->z, copyTag);
            copy->runAction(ScaleTo::create(0.1f, group->dragScale));
            dragTag = copyTag;
            if (const int fruit = fruitOf(copyTag)) {
                const FruitWord& word = kFruitWords[fruit - 1];
                showPicture(bubble, kWordBox);
                bubble->setPosition(point + kWordAbove);
                bubble->setVisible(true);
                showPicture(wordSprite, word.picture);
                wordSprite->setPosition(point + kWordAbove);
                wordSprite->setOpacity(255);
                wordSprite->setVisible(true);
                AudioEngine::getInstance()->playEffect(word.clip);
            }
            return true;
        }
    }
    return false;
}

void ZQIcecream_JuiceLayer::endDrag(Vec2 point, bool cancelled) {
    if (dragTag == -1) return;
    // Placed scoops and toppings and failed copies have been given other tags, so this finds the
    // copy being dragged even when the same item was used before.
    auto* copy = productBatch->getChildByTag<Sprite>(dragTag);
    bool accepted = false;
    if (copy && !cancelled) {
        const ItemGroup* group = groupOf(dragTag);
        // The Cone fallback only gives the switch a value; startDrag sets dragTag only for tags
        // that have a group.
        switch (group ? group->group : Group::Cone) {
            case Group::Cone:
                accepted = dropCone(copy);
                break;
            case Group::Scoop:
                accepted = dropScoop(copy, point);
                break;
            case Group::Topping:
                accepted = dropTopping(copy, point);
                break;
            case Group::Fruit:
                accepted = dropFruit(copy, point);
                break;
            case Group::Cup:
                accepted = dropCup(copy);
                break;
            case Group::Decoration:
                accepted = dropDecoration(copy, point);
                break;
        }
    }
    // A cancelled drag leaves accepted false and so flies back like a miss; if no copy was found,
    // neither branch runs.
    if (accepted)
        stage::AudioEngine::getInstance()->playEffect(kDragOk);
    else if (copy)
        failDrop(copy);
    bubble->setVisible(false);
    wordSprite->setOpacity(0);
    wordSprite->setVisible(false);
    dragTag = -1;
}

void ZQIcecream_JuiceLayer::failDrop(Sprite* copy) {
    using namespace stage;
    // The copy lives on for 0.3 s while flying back. With its old tag, a new drag of the same item
    // could find this one instead.
    copy->setTag(kFailedTag);
    // It goes back to where it was picked up and is gone: a child may miss many times.
    copy->runAction(
        Sequence::create(MoveTo::create(0.3f, dragStart), Hide::create(), RemoveSelf::create()));
}

// ---- the ice cream ----

bool ZQIcecream_JuiceLayer::dropCone(Sprite* copy) {
    using namespace stage;
    const Vec2 holder = kConeHolder[copy->getTag() - 111];
    // The cone's picture must cover the holder point, so the release point itself does not matter,
    // unlike for scoops and toppings.
    if (!copy->boundingBox().containsPoint(holder)) return false;
    // Closed at once, before the animation, so that no second cone can be picked up while the
    // first one settles.
    coneOpen = false;
    icePage = 1;
    // The 0.55 s wait outlasts the 0.5 s shrink in hideItems; a shorter one would let the old
    // scaling and the bounce of the new page work on the same items. The scoops appear 1.75 s
    // after the drop, and the cone is passed on once it stands at the holder, where layOutScoops
    // measures it.
    copy->runAction(
        Sequence::create(MoveTo::create(0.2f, holder), DelayTime::create(1.0f),
                         CallFunc::create([this] { stuffoutboard(); }), DelayTime::create(0.55f),
                         CallFuncN::create([this](Node* cone) { addstuffOnboard(cone); })));
    return true;
}

bool ZQIcecream_JuiceLayer::dropScoop(Sprite* copy, Vec2 point) {
    using namespace stage;
    // Until the cone's places are laid out emptySlots is empty, so a scoop is refused.
    if (!kScoopArea.containsPoint(point) || emptySlots.empty()) return false;
    // Places fill in layout order, wherever in the area the scoop was released. The pointer is
    // copied first because the erase removes the list's own element.
    Ptr<Sprite> slot = emptySlots.front();
    emptySlots.erase(emptySlots.begin());
    placedScoops.push_back(std::static_pointer_cast<Sprite>(copy->self()));
    // Moves the tag out of the dragged range, such as 117 to 817, so the same flavour can be
    // dragged again.
    copy->setTag(copy->getTag() + kPlacedTagOffset);
    animalDragballaction();
    // The scoop keeps its dragging level of 101 while it moves and takes its place in the stack
    // only on arrival.
    copy->runAction(
        Sequence::create(MoveTo::create(0.2f, slot->getPosition()),
                         CallFuncN::create([this](Node* scoop) { changSpriteZord(scoop); })));
    if (emptySlots.empty()) {
        scoopOpen = false;
        icePage = 2;
        // The last scoop turns the page. The 1.2 s covers its 0.2 s move and a one-second pause,
        // and then the page changes as it does after the cone.
        runAction(Sequence::create(
            DelayTime::create(1.2f), CallFunc::create([this] { stuffoutboard(); }),
            DelayTime::create(0.55f), CallFunc::create([this] { addstuffOnboard(); })));
    }
    return true;
}

bool ZQIcecream_JuiceLayer::dropTopping(Sprite* copy, Vec2 point) {
    using namespace stage;
    if (!kScoopArea.containsPoint(point) || placedScoops.empty()) return false;
    // Toppings go to the scoops in the order these were placed, and taking the scoop off the list
    // limits each to one topping.
    Ptr<Sprite> scoop = placedScoops.front();
    placedScoops.erase(placedScoops.begin());
    // One level above its own scoop but below the scoop in front: on a scoop at 97 the topping
    // gets 98, under the one at 99.
    productBatch->reorderChild(copy, scoop->getZOrder() + 1);
    copy->setTag(copy->getTag() + kPlacedTagOffset);
    animalDragballaction();
    copy->runAction(MoveTo::create(0.2f, scoop->getPosition()));
    if (placedScoops.empty()) {
        toppingOpen = false;
        // Pages 0 to 2 use up the twelve ice items, so this step clears the counter and goes on to
        // the eating instead of showing a page.
        icePage = 3;
        runAction(Sequence::create(
            DelayTime::create(1.2f), CallFunc::create([this] { stuffoutboard(); }),
            DelayTime::create(0.55f), CallFunc::create([this] { icecremGotoEat(); })));
    }
    return true;
}
