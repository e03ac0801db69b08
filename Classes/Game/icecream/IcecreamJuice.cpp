// The juice: fruits into the juicer, four presses, the cup filled at the stand, decorations and
// the ok button.
#include "Game/icecream/CounterRules.h"
#include "Game/icecream/JuiceMix.h"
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

// Gives 0 to n - 1, so randomBelow(115) ends at 114. n is the divisor and has to be above zero.
unsigned randomBelow(int n) {
    return stage::arc4random() % static_cast<unsigned>(n);
}

// Lower-left corner of a sprite's unscaled picture around its position.
Vec2 cornerOf(const Node* node) {
    // The halves assume a sprite anchored at its middle: a 100 by 60 picture at (300, 200) gives
    // (250, 170). Content size ignores scale, so a cup that is still growing gives the same
    // corner.
    const stage::Size size = node->getContentSize();
    return node->getPosition() - Vec2(size.width / 2, size.height / 2);
}

}  // namespace

// ---- the juicer ----

void ZQIcecream_JuiceLayer::addJuicer() {
    // The depths put the base at 97, the lid at 98 and the body and button at 99. dropFruit moves
    // a fruit to 98, so it shows in front of the base and behind the body.
    juicerLid = addSprite(kJuicerLid, kJuicerLidAt, 98, productBatch);
    juicerBase = addSprite(kJuicerBase, kJuicerBaseAt, 97, productBatch);
    juicerBody = addSprite(kJuicerBody, kJuicerBodyAt, 99, productBatch);
    juicerButton = addSprite(kButtonUp, kJuicerButtonAt, 99, productBatch);
}

// Returns false, with nothing changed, when the point is beside or below the juicer; there is no
// upper limit, so a fruit let go high above it counts. Otherwise it records the fruit, lets it
// fall in and has the button start to pulse.
bool ZQIcecream_JuiceLayer::dropFruit(Sprite* copy, Vec2 point) {
    using namespace stage;
    if (point.x <= kJuicerLeft || point.x >= kJuicerRight || point.y <= kJuicerBottom) return false;
    // Tags 123 to 126 become fruits 1 to 4, which the four entries of fruitDigits require. Tag 124
    // gives fruit 2 and writes "2" into entry 1; the same fruit again just writes the same digit.
    lastFruit = copy->getTag() - 122;
    juiceKind = nextJuiceKind(juiceKind, lastFruit);
    fruitDigits[static_cast<size_t>(lastFruit - 1)] = std::to_string(lastFruit);
    productBatch->reorderChild(copy, 98);
    copy->setTag(copy->getTag() + kPlacedTagOffset);
    copy->runAction(ScaleTo::create(0.2f, 0.8f));
    animalDragballaction();
    auto judge = CallFunc::create([this] { buttonJudage(); });
    // Fruit 1 lands exactly on the glass position and stays upright; the others get a random turn
    // and a random X, so that several fruits do not lie on one spot. In both branches judge runs
    // 0.2 s after the drop, when the fall is over.
    if (lastFruit == 1) {
        copy->runAction(Sequence::create(MoveTo::create(0.1f, kFruitDropTop),
                                         MoveTo::create(0.1f, kGlassAt), judge));
    } else {
        copy->runAction(
            Sequence::create(RotateTo::create(0.2f, static_cast<float>(randomBelow(360))), judge));
        // X runs from 680 to 794. The fall runs beside the turn above, and both take 0.2 s.
        const float x = 680 + static_cast<float>(randomBelow(115));
        copy->runAction(Sequence::create(MoveTo::create(0.1f, kFruitDropTop),
                                         MoveTo::create(0.1f, Vec2(x, 423))));
    }
    // The wait runs on the button itself, so a press within the 1.2 s cancels it through
    // stopAllActions.
    if (juicerButton) juicerButton->runAction(stage::waitThen(1.2f, [this] { buttonBigsmall(); }));
    return true;
}

// Opens the button's test in ccTouchBegan, which ignores the button until a fruit has landed; the
// last press closes it again.
void ZQIcecream_JuiceLayer::buttonJudage(Node*) {
    fruitInJuicer = true;
}

void ZQIcecream_JuiceLayer::buttonBigsmall(Node*) {
    using namespace stage;
    if (!juicerButton) return;
    juicerButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1.0f))));
}

// Needs a live juicerButton, which ccTouchBegan checks. buttonReady stays false until
// buttonClickChang sets it, so a second tap during a blend does nothing, and the first press
// already ends the adding of fruit.
void ZQIcecream_JuiceLayer::pressJuicerButton() {
    using namespace stage;
    AudioEngine::getInstance()->playEffect(kClick);
    buttonReady = false;
    fruitOpen = false;
    ++pressCount;
    // The old pulse has to stop before the new wait is started, or the wait would be stopped along
    // with it. The last press then drops the new wait too, and the button stays still.
    juicerButton->stopAllActions();
    juicerButton->runAction(stage::waitThen(2.0f, [this] { buttonBigsmall(); }));
    if (pressCount == kPresses) {
        ++juicePage;
        fruitOpen = false;
        fruitInJuicer = false;
        juicerButton->stopAllActions();
    }
    // A pulse stopped halfway would leave the button enlarged, at up to 1.2.
    juicerButton->setScale(1);
    showPicture(juicerButton, kButtonDown);
    // Before the first press the lid stands aside, so blending waits the 0.3 s it takes to close.
    // On later presses it is already on its seat and blending starts at once.
    if (juicerLid && juicerLid->getPosition() != kLidSeat) {
        juicerLid->runAction(MoveTo::create(0.3f, kLidSeat));
        runAction(stage::waitThen(0.3f, [this] { makeJuicing(); }));
    } else {
        makeJuicing();
    }
}

void ZQIcecream_JuiceLayer::tintGlass(Node* glass) {
    glass->setColor(glassColour(juiceKind, fruitDigits));
}

// Hides the whole batch, then shows again just the juicer's parts and the sprite of the last
// fruit, which now plays the glass. Pieces from earlier presses thus stay hidden.
void ZQIcecream_JuiceLayer::makeJuicing() {
    using namespace stage;
    for (const auto& child : productBatch->getChildren()) child->setVisible(false);
    auto* glass = productBatch->getChildByTag<Sprite>(kGlassTagBase + lastFruit);
    if (!glass) {
        log("ZQIcecream_JuiceLayer: no fruit in the juicer; nothing to blend");
        return;
    }
    glass->setVisible(true);
    // Undoes what dropFruit did to this sprite: its random place, its 0.8 scale and its random
    // turn.
    glass->setPosition(kGlassAt);
    glass->setScale(1);
    glass->setRotation(0);
    for (Sprite* part : {juicerBody, juicerLid, juicerBase, juicerButton})
        if (part) part->setVisible(true);
    if (juiceKind != kMixed) {
        tintGlass(glass);
    } else {
        // changcolorSprite raises the step before using it, so starting from 0 makes each blend
        // begin at step 1. Five changes 0.2 s apart fill one second.
        colourStep = 0;
        glass->runAction(Repeat::create(
            Sequence::create(CallFuncN::create([this](Node* g) { changcolorSprite(g); }),
                             DelayTime::create(0.2f)),
            5));
    }
    AudioEngine::getInstance()->playEffect(kMachine);
    Ptr<FiniteTimeAction> blend = Repeat::create(
        Animate::create(Animation::createWithSpriteFrames(
            PersonalApi::getArrayOfFrames(kBlend.count, kBlend.prefix, kBlend.first, false), 0.1f)),
        8);
    // Before the last press the blend ends in buttonClickChang, which makes the button ready
    // again; at kPresses it ends in changJuicing, which sends the juicer away.
    if (pressCount < kPresses)
        glass->runAction(
            Sequence::create(blend, CallFuncN::create([this](Node* g) { buttonClickChang(g); })));
    else
        glass->runAction(Sequence::create(blend, DelayTime::create(0.5f),
                                          CallFuncN::create([this](Node* g) { changJuicing(g); })));
}

void ZQIcecream_JuiceLayer::changcolorSprite(Node* glass) {
    ++colourStep;
    const int fruit = cycleFruit(colourStep, fruitsIn(fruitDigits));
    // The range check guards the table index: fruit 3 reads entry 2, and a number outside 1 to 4
    // leaves the colour as it was.
    if (fruit >= 1 && fruit <= 4) glass->setColor(kFruitColours[fruit - 1].cycle);
}

void ZQIcecream_JuiceLayer::buttonClickChang(Node* glass) {
    // The clamp keeps the index within 0 to 2 whatever pressCount holds; press 2 reads kFills[1].
    const Fill& fill = kFills[static_cast<size_t>(std::min(std::max(pressCount, 1), 3) - 1)];
    showPicture(static_cast<Sprite*>(glass), fill.glass);
    tintGlass(glass);
    const std::vector<int> fruits = fruitsIn(fruitDigits);
    // The draw matters for two kinds alone: a draw of 2 gives three pieces of the first and five
    // of the second. Since it stays within 0 to 6, each kind gets at least one piece.
    const unsigned split = fruits.size() == 2 ? randomBelow(7) : 0;
    for (int fruit : pieceFruits(fruits, split)) {
        auto piece = Sprite::createWithSpriteFrameName(pieceNames[static_cast<size_t>(fruit - 1)]);
        if (!piece) continue;
        piece->setScale(0.5f);
        // Pieces are scattered over X 678 to 799 and upwards from Y 379; pieceHeight has to be
        // above zero for randomBelow.
        const float x = 678 + static_cast<float>(randomBelow(122));
        const float y = 379 + static_cast<float>(randomBelow(fill.pieceHeight));
        piece->setPosition(Vec2(x, y));
        productBatch->addChild(piece, 98);
        juicePieces.push_back(piece);
    }
    // From the second press on, the pieces of earlier presses and the new ones all take this
    // fill's scale; after the first they keep 0.5.
    if (pressCount >= 2)
        for (const auto& piece : juicePieces) piece->setScale(fill.pieceScale);
    buttonReady = true;
    if (juicerButton) showPicture(juicerButton, kButtonUp);
}

void ZQIcecream_JuiceLayer::changJuicing(Node* glass) {
    using namespace stage;
    showPicture(static_cast<Sprite*>(glass), kGlassFull);
    // A colour cycle still running would paint over the final mix, so it is stopped before the
    // tint.
    if (juiceKind == kMixed) {
        glass->stopAllActions();
        tintGlass(glass);
    }
    if (juicerButton) showPicture(juicerButton, kButtonUp);
    // Timed on the layer: the button goes with the juicer at the same moment.
    runAction(stage::waitThen(2.0f, [this] { stuffoutJboard(); }));
    // The juicer slides out from 1.5 s to 2.0 s and the batch is then emptied. The stand's turn
    // comes at 3.0 s, so addJstuffOnboard finds the batch already cleared and back at its origin.
    productBatch->runAction(Sequence::create(DelayTime::create(1.5f),
                                             MoveBy::create(0.5f, Vec2(-kSlide.x, -kSlide.y)),
                                             CallFunc::create([this] { batchReinit(); })));
    stand->runAction(Sequence::create(DelayTime::create(3.0f),
                                      CallFunc::create([this] { addJstuffOnboard(); }),
                                      MoveBy::create(0.5f, kSlide)));
}

void ZQIcecream_JuiceLayer::batchReinit(Node*) {
    productBatch->removeAllChildrenWithCleanup(true);
    // These are plain pointers to sprites the batch has just let go, so they must not outlive the
    // removal; other methods test them for null.
    juicerBody = juicerLid = juicerBase = juicerButton = nullptr;
    productBatch->setPosition(Vec2(0, 0));
    reorderChild(productBatch, kProductZ);
}

// ---- the cup ----

bool ZQIcecream_JuiceLayer::dropCup(Sprite* copy) {
    using namespace stage;
    // What counts is whether the cup's picture covers the cup's place, not where the finger is.
    if (!copy->boundingBox().containsPoint(kCupAt)) return false;
    cupOpen = false;
    ++juicePage;
    copy->setTag(copy->getTag() + kPlacedTagOffset);
    // cupTag holds the shifted tag, and later code subtracts kCupFirstTag from it to get the cup's
    // index for the shape and decoration tables.
    cupTag = copy->getTag();
    copy->runAction(ScaleTo::create(0.2f, 1.0f));
    copy->runAction(Sequence::create(MoveTo::create(0.2f, kCupAt), DelayTime::create(0.2f),
                                     CallFuncN::create([this](Node* c) { addwaterjuicing(c); })));
    return true;
}

void ZQIcecream_JuiceLayer::addwaterjuicing(Node*) {
    using namespace stage;
    const char* frame = kJuiceShapes[cupTag - kCupFirstTag];
    auto picture = Sprite::createWithSpriteFrameName(frame);
    auto bar = picture ? ProgressTimer::create(picture) : nullptr;
    // Without a picture there is nothing to animate, so the filling is skipped and the finished
    // juice is put in directly; the round goes on.
    if (!bar) {
        changewatersprite(nullptr);
        return;
    }
    const Color3B colour = cupColour(juiceKind, fruitDigits);
    bar->setType(ProgressTimer::kBar);
    // Midpoint (0, 0) with a change rate of (0, 1) makes the bar rise from the bottom at full
    // width.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setColor(colour);
    picture->setColor(colour);
    bar->setPosition(kCupAt);
    bar->setPercentage(0);
    addChild(bar, 19, cupTag + 1000);
    AudioEngine::getInstance()->playEffect(kFillDrinks);
    bar->runAction(Sequence::create(ProgressFromTo::create(2.0f, 0, 100),
                                    CallFuncN::create([this](Node* b) { changewatersprite(b); })));
}

void ZQIcecream_JuiceLayer::changewatersprite(Node* bar) {
    using namespace stage;
    const char* frame = kJuiceShapes[cupTag - kCupFirstTag];
    // The bar sat on the layer; this sprite sits in the batch, so the juice moves and shrinks with
    // the cup when it is served.
    Sprite* juice = addSprite(frame, kCupAt, 97, productBatch);
    juice->setColor(cupColour(juiceKind, fruitDigits));
    if (bar) bar->removeFromParentAndCleanup(true);
    stuffoutJboard();
    runAction(stage::waitThen(0.55f, [this] { addJstuffOnboard(); }));
}

// ---- decorations and the ok button ----

void ZQIcecream_JuiceLayer::showDecorations() {
    stage::AudioEngine::getInstance()->playEffect(kPick);
    auto place = [this](int item, Vec2 at) {
        // Item 13 is entry 0 of juiceItems, item 14 entry 1, and so on.
        Sprite* sprite = juiceItems[static_cast<size_t>(item - 13)].get();
        sprite->setPosition(at);
        sprite->runAction(stage::EaseBounceOut::create(stage::ScaleTo::create(0.5f, 1.0f)));
    };
    const auto page = decorationPage(cupTag - kCupFirstTag, stage::arc4random);
    place(kStrawItem, kCounterPlaces[0]);
    // Place 0 belongs to the straw, so page entry 0 goes to place 1. X comes from the counter and
    // Y from the page entry.
    for (size_t i = 0; i < page.size(); ++i)
        place(page[i].item, Vec2(kCounterPlaces[i + 1].x, page[i].y));
}

bool ZQIcecream_JuiceLayer::dropDecoration(Sprite* copy, Vec2 point) {
    using namespace stage;
    Node* cup = productBatch->getChildByTag(cupTag);
    const int cupIndex = cupTag - kCupFirstTag;
    // Refuses the drop, leaving the copy untouched, when there is no cup, its index is outside the
    // rule table or the point misses the cup. A cup without a rule for this group refuses below.
    if (!cup || cupIndex < 0 || cupIndex > 3 || !cup->boundingBox().containsPoint(point))
        return false;
    const int copyTag = copy->getTag();
    const DecorGroup group = decorGroupOf(copyTag);
    const DecorPlace* rule = decorRule(cupIndex, group);
    if (!rule) return false;

    productBatch->reorderChild(copy, 98);
    copy->setTag(copyTag + kPlacedTagOffset);
    const float x = placeX(*rule, stage::arc4random);
    // With x = 40 a decoration lies 40 to the right of the picture's left edge, while an ice cube
    // lies 40 to the right of its centre.
    Vec2 at = cornerOf(cup) + Vec2(x, static_cast<float>(rule->y));
    if (group == DecorGroup::Ice) {
        at.x = cup->getPositionX() + x;  // the ice cube's X is from the cup's centre
        copy->runAction(RotateTo::create(0.2f, static_cast<float>(randomBelow(360))));
    } else if (group == DecorGroup::Side) {
        copy->setFlipX(true);
    }
    copy->runAction(MoveTo::create(0.2f, at));
    Ptr<FiniteTimeAction> grow;
    // This one pairing lets the button grow over 0.3 s; any other sets it to full size at once.
    // Either way it must leave scale 0, which animalchoose gave it.
    if (copyTag == 131 && cupTag == kCupFirstTag)
        grow = Sequence::create(Show::create(), ScaleTo::create(0.3f, 1.0f));
    else
        grow = Sequence::create(CallFuncN::create([](Node* n) { n->setScale(1); }), Show::create());
    okButton->runAction(Sequence::create(DelayTime::create(2.0f), grow));
    return true;
}

void ZQIcecream_JuiceLayer::finishJuice() {
    using namespace stage;
    decorOpen = false;
    AudioEngine::getInstance()->playEffect(kClick);
    // Each accepted decoration left its own 2 s wait on the button; one still pending would show
    // the button again after it is hidden here.
    okButton->stopAllActions();
    okButton->setVisible(false);
    runAction(Sequence::create(CallFunc::create([this] { stuffoutJboard(); }),
                               DelayTime::create(0.55f), DelayTime::create(0),
                               CallFunc::create([this] { icecremGotoEat(); })));
}
