// A shopping trip: the lion shows up, the list of six, the drops into the cart, the goodbye and
// the reset for the next trip.
#include <algorithm>
#include <numeric>

#include "Game/s188supermarket/Marvo_ShoppingLayer.h"
#include "Game/s188supermarket/ObjSprite.h"
#include "Game/s188supermarket/ShelfStock.h"
#include "Game/s188supermarket/ShoppingData.h"
#include "PersonalApi.h"

using namespace supermarket;
using stage::Ptr;
using stage::Vec2;

namespace {

Ptr<stage::FiniteTimeAction> call(std::function<void()> fn) {
    return stage::CallFunc::create(std::move(fn));
}

Ptr<stage::FiniteTimeAction> wait(float seconds) {
    return stage::DelayTime::create(seconds);
}

// Every frame of a run, in order.
std::vector<int> numbersOf(const assets::FrameRun& run) {
    // A run with first 1 and count 4 gives 1, 2, 3, 4.
    std::vector<int> n;
    for (int i = 0; i < run.count; ++i) n.push_back(run.first + i);
    return n;
}

// Frames of `run` by number, `delay` s each, `loops` times.
Ptr<stage::Animate> frames(const assets::FrameRun& run, const std::vector<int>& numbers,
                           float delay, unsigned loops, bool restore) {
    // Frames missing from the cache are skipped, so a gap shortens the animation instead of
    // stopping it. The list may name a frame twice to hold it or return to it.
    PersonalApi::FrameList list;
    for (int n : numbers)
        if (auto f = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
                PersonalApi::frameName(run.prefix, n)))
            list.push_back(f);
    auto animation = stage::Animation::createWithSpriteFrames(list, delay, loops);
    // With restore set, the sprite goes back to the frame it had before the animation; otherwise
    // it keeps the last one.
    animation->setRestoreOriginalFrame(restore);
    return stage::Animate::create(animation);
}

// A bubble with a sentence in it, on `layer`.
stage::Sprite* speechBubble(stage::Node* layer, const char* sentence,
                            stage::Sprite** sentenceOut = nullptr) {
    // Returns null when the bubble picture is missing, and then sentenceOut is left untouched, so
    // callers set it to null beforehand.
    auto bubble = stage::Sprite::createWithSpriteFrameName(kBubble);
    if (!bubble) return nullptr;
    bubble->setPosition(Vec2(370, 450));
    layer->addChild(bubble, 99);
    if (auto line = stage::Sprite::createWithSpriteFrameName(sentence)) {
        line->setPosition(Vec2(244, 85));
        bubble->addChild(line);
        if (sentenceOut) *sentenceOut = line.get();
    }
    return bubble.get();
}

void addParticle(stage::Node* parent, const char* plist, Vec2 at) {
    if (auto stars = stage::ParticleSystemQuad::create(plist)) {
        stars->setPosition(at);
        // Nothing keeps a pointer to the particles, so they have to remove themselves when done.
        stars->setAutoRemoveOnFinish(true);
        parent->addChild(stars, 99);
    }
}

}  // namespace

// First step of every trip, reached from the scene's entry and again from restart(). Smoke covers
// the spot while cart and lion fade in after 0.5 s, and the lion speaks after 0.5 + 0.05 + 0.25 =
// 0.8 s.
void Marvo_ShoppingLayer::cloud() {
    using namespace stage;
    if (auto smoke =
            Sprite::createWithSpriteFrameName(PersonalApi::frameName(kSmokeFrames.prefix, 1))) {
        smoke->setPosition(Vec2(kCartX, kCartY));
        addChild(smoke, 99);
        smoke->runAction(Sequence::create(
            frames(kSmokeFrames, numbersOf(kSmokeFrames), 0.08f, 1, false), RemoveSelf::create()));
    }
    cart->runAction(Sequence::create(wait(0.5f), FadeIn::create(0.05f)));
    lion->runAction(Sequence::create(wait(0.5f), FadeIn::create(0.05f), wait(0.25f),
                                     call([this] { lionSayGoShopping(); })));
}

// Five frames of 0.15 s make one nod of 0.75 s, so two nods fill the 1.5 s for which the shopping
// sentence is shown.
Ptr<stage::Action> Marvo_ShoppingLayer::lionNods(unsigned times, bool restore) {
    return frames(kLionYesFrames, {1, 2, 3, 4, 1}, 0.15f, times, restore);
}

// Leads from the lion's sentence to the list and then to play. Counting from the call, the list
// appears at 1.5 s, the bubble has faded at 1.6 s, and at 3.1 s forwardPromtf() switches touches
// on.
void Marvo_ShoppingLayer::lionSayGoShopping() {
    using namespace stage;
    AudioEngine::getInstance()->playEffect(kGoShopping);
    lion->runAction(lionNods(2, false));
    Sprite* sentence = nullptr;
    Sprite* bubble = speechBubble(this, kGoShoppingLine, &sentence);
    // The sentence gets its own fade, timed to match that of the bubble around it.
    if (sentence) sentence->runAction(Sequence::create(wait(1.5f), FadeOut::create(0.1f)));
    auto next = Sequence::create(wait(1.5f), call([this] { needObjsOut(); }), FadeOut::create(0.1f),
                                 wait(1.5f), call([this] { forwardPromtf(); }));
    if (bubble) {
        // The bubble stays in the tree after fading because it runs the sequence; removing it
        // earlier would stop its actions, and forwardPromtf() would never be reached.
        bubble->runAction(Sequence::create(next, RemoveSelf::create()));
    } else {
        runAction(next);  // without the bubble picture the trip still goes on
    }
}

void Marvo_ShoppingLayer::needObjsOut() {
    using namespace stage;
    // Takes away the ticks and pictures of the previous trip, whose tags would otherwise mix with
    // the new ones.
    board->removeAllChildrenWithCleanup(true);
    shoppingList.clear();
    // Shuffling all kinds and keeping the first kListSize gives a random list without repeats. It
    // needs kListSize to be no larger than kKindCount.
    std::vector<int> kinds(kKindCount);
    std::iota(kinds.begin(), kinds.end(), 1);
    randomlySort(kinds);
    listKinds.assign(kinds.begin(), kinds.begin() + kListSize);
    for (int i = 0; i < kListSize; ++i) {
        const int k = listKinds[static_cast<size_t>(i)];
        const float x = kListX + kListStepX * static_cast<float>(i);
        if (auto tick = Sprite::createWithSpriteFrameName(kTick)) {
            tick->setPosition(Vec2(x, kTickY));
            tick->setOpacity(0);
            // Ticks and list pictures are children of the same board. The base added to the tick's
            // tag lets rightAppear() find the tick rather than the picture with tag k.
            board->addChild(tick, 2, kTagTickBase + k);
        }
        auto item = Sprite::createWithSpriteFrameName(itemFrameName(k));
        if (!item) item = Sprite::create();
        item->setPosition(Vec2(x, kListY));
        item->setScale(0);
        board->addChild(item, 1, k);
        // This list holds only what is still to be bought: drop() takes entries out, while their
        // pictures stay on the board.
        shoppingList.push_back(item);
        // Item i waits i times kListPopDelay, so the pictures pop up one after another. Each grows
        // past its size to 1.1 in 0.2 s, sounds at the peak and settles to its own scale.
        item->runAction(Sequence::create(
            wait(kListPopDelay * static_cast<float>(i)), ScaleTo::create(0.2f, 1.1f),
            call([this] { playObjOutEffect(); }), ScaleTo::create(0.1f, kind(k).listScale)));
    }
}

void Marvo_ShoppingLayer::playObjOutEffect() {
    stage::AudioEngine::getInstance()->playEffect(kPop);
}

// Decides whether the held item is bought. It has to be released inside the cart zone and its kind
// must still be on the list; otherwise it returns to the shelf and the lion shakes its head.
void Marvo_ShoppingLayer::drop(Vec2 point) {
    using namespace stage;
    const int k = draggedCopy->getTag();
    const Rect zone(kDropX, kDropY, kDropW, kDropH);
    auto wanted = std::find_if(shoppingList.begin(), shoppingList.end(),
                               [k](const Ptr<Sprite>& s) { return s->getTag() == k; });
    if (zone.containsPoint(point) && wanted != shoppingList.end()) {
        // Removed at once, before any animation, so another item of this kind is refused and the
        // test for an empty list below already counts this purchase.
        shoppingList.erase(wanted);
        auto bought = ObjSprite::createWithSpriteFrameName(itemFrameName(k));
        if (bought) {
            bought->setTag(k);
            cartContents.push_back(bought);
            // The random part is 0 to kCartSpreadX - 1, which scatters the purchases instead of
            // stacking them on one spot.
            const float tx = kCartLandX + static_cast<float>(stage::arc4random() % kCartSpreadX);
            const float ty = kCartLandY + static_cast<float>(stage::arc4random() % kCartSpreadY);
            bought->setPosition(Vec2(tx + 10, ty + 40));
            cart->addChild(bought, 1);
            // The item starts 10 right of and 40 above its landing point and hops in within 0.5 s;
            // only then does foodIn() shake the cart's contents.
            auto hop = Sequence::create(JumpTo::create(0.5f, Vec2(tx, ty), 70, 1),
                                        call([this] { foodIn(); }));
            // The last item goes in without the lion's nod: the goodbye follows.
            if (!shoppingList.empty())
                hop = Sequence::create(hop, wait(0.5f), call([this] { lionHappy(); }));
            bought->runAction(hop);
        }
        // Runs on the layer and not on the bought item, so the tick and the end of the trip come
        // even if that item's picture is missing. At 0.7 s it follows the landing at 0.5 s.
        runAction(stage::waitThen(0.7f, [this, k] { rightAppear(k); }));
        AudioEngine::getInstance()->playEffect(kRight);
        if (pickedItem) {
            // pickedItem is a plain pointer, so the loop finds the owning entry to store. The
            // shelf item stays hidden until restart() shows it again.
            for (const auto& item : shelfItems)
                if (item.get() == pickedItem) takenItems.push_back(item);
        }
    } else {
        AudioEngine::getInstance()->playEffect(kWrong);
        lionSayNo();
        if (pickedItem) pickedItem->setVisible(true);
        pickedItem = nullptr;
    }
    dragging = false;
    draggedCopy->setPosition(Vec2(kDroppedCopyX, kCopyHiddenY));
    // Hiding the copy is what allows ccTouchesBegan to pick again.
    draggedCopy->setVisible(false);
}

// Makes everything in the cart jump on the spot. A remainder of 0 to 3 gives 0.2 to 0.5 s and the
// height is 20 to 59, so the items don't move in step.
void Marvo_ShoppingLayer::foodIn() {
    for (const auto& item : cartContents) {
        const float seconds = static_cast<float>(stage::arc4random() % 4 + 2) / 10.0f;
        const float height = static_cast<float>(20 + stage::arc4random() % 40);
        item->runAction(stage::JumpBy::create(seconds, Vec2(), height, 1));
    }
}

// Shows the tick for kind k and, when nothing is left to buy, closes the trip and leads on to
// lionSayBye().
void Marvo_ShoppingLayer::rightAppear(int k) {
    using namespace stage;
    if (Node* tick = board->getChildByTag(kTagTickBase + k)) {
        tick->runAction(FadeIn::create(0.2f));
        addParticle(board, kTickStars, tick->getPosition() + Vec2(0, 25));
    }
    if (!shoppingList.empty()) return;
    // Touches stay off through the goodbye and the reset, until forwardPromtf() of the next trip.
    setTouchEnabled(false);
    // This also cancels a stop still waiting after a release, which is why settleForCompletion()
    // has to end the walk itself.
    forwardArrow->stopAllActions();
    backArrow->stopAllActions();
    settleForCompletion();
    runAction(stage::waitThen(1.5f, [this] { lionSayBye(); }));
    addParticle(this, kWellDone, Vec2(640, 384));
}

void Marvo_ShoppingLayer::settleForCompletion() {
    // With touches off no release will come: an item in the hand goes back to its shelf and a
    // walk in progress ends, so neither outlasts the trip.
    if (dragging) {
        if (pickedItem) pickedItem->setVisible(true);
        pickedItem = nullptr;
        dragging = false;
        draggedCopy->setPosition(Vec2(kDroppedCopyX, kCopyHiddenY));
        draggedCopy->setVisible(false);
    }
    pressedArrow = nullptr;
    if (walkingForward) stopStepForward();
    if (walkingBack) stopStepBackward();
    // A pulse cut off midway can leave an arrow at any scale from 0.9 to 1.1.
    forwardArrow->setScale(1.0f);
    backArrow->setScale(1.0f);
}

void Marvo_ShoppingLayer::lionHappy() {
    // A busy lion is left alone, so the nod can't fight another animation over the sprite's frame.
    if (lion->numberOfRunningActions() != 0) return;
    lion->runAction(lionNods(2, false));
}

void Marvo_ShoppingLayer::lionSayNo() {
    if (lion->numberOfRunningActions() != 0) return;
    // Twelve frames of 0.15 s take 1.8 s. The repeated 4 at the end holds that pose for 0.6 s
    // before the original frame returns.
    lion->runAction(frames(kLionNoFrames, {1, 2, 3, 4, 4, 3, 2, 1, 4, 4, 4, 4}, 0.15f, 1, true));
}

void Marvo_ShoppingLayer::lionSayBye() {
    using namespace stage;
    // Clears a nod or head shake still running, so that only the goodbye sets the lion's frames
    // and leads to lionOut().
    lion->stopAllActions();
    lion->runAction(
        Sequence::create(frames(kLionYesFrames, numbersOf(kLionYesFrames), 0.15f, 3, true),
                         call([this] { lionOut(); })));
    if (Sprite* bubble = speechBubble(this, kByeLine))
        bubble->runAction(Sequence::create(wait(1.8f), RemoveSelf::create()));
    AudioEngine::getInstance()->playEffect(kBye);
}

void Marvo_ShoppingLayer::lionOut() {
    using namespace stage;
    AudioEngine::getInstance()->playEffect(kEnd);
    lion->runAction(frames(kLionWalkFrames, numbersOf(kLionWalkFrames), kWalkFrameDelay, 3, false));
    cart->runAction(frames(kCartFrames, numbersOf(kCartFrames), kWalkFrameDelay, 3, false));
    // Runs beside the wheel animation, since one changes the position and the other the frame. The
    // cart moves for 1.5 s and rests for 1 s, so restart() comes after 2.5 s.
    cart->runAction(Sequence::create(MoveBy::create(1.5f, Vec2(1200, 0)), wait(1.0f),
                                     call([this] { restart(); })));
}

// Empties the cart, refills the shelves and slides the backdrops to their start. cloud() follows
// the near backdrop's slide, which closes the loop from trip to trip.
void Marvo_ShoppingLayer::restart() {
    using namespace stage;
    for (const auto& item : cartContents) item->removeFromParentAndCleanup(true);
    cartContents.clear();
    for (const auto& item : takenItems) item->setVisible(true);
    takenItems.clear();
    // Both must be transparent before the cart jumps back to its place below, and cloud() fades
    // them in from there.
    cart->setOpacity(0);
    lion->setOpacity(0);
    nearBackdrop->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(kNearStartX, kBackdropY)),
                                             call([this] { cloud(); })));
    if (farBackdrop) farBackdrop->runAction(MoveTo::create(1.0f, Vec2(kFarStartX, kBackdropY)));
    cart->setPosition(Vec2(kCartX, kCartY));
}
