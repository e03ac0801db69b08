// The dress-up scene: building it from the layout file, the wardrobe's paging, the lion's looks
// and the draw order of the things he wears.
#include "Game/dressup/changeClothesLayer.h"

#include "PersonalApi.h"
#include "ZQUmeng.h"
#include "stage/io/DictionaryList.h"

using namespace dressup;
using namespace stage;

namespace {

constexpr const char* kPageName = "changeClothesLayer";
constexpr const char* kOpenDoor = frame::s184doorB1_png;

// Builds an animation from frame `from` to `to`, both included, in either direction: 4 to 1 gives
// 4, 3, 2, 1 and stops when n reaches 0. Frames missing from the cache are skipped.
Ptr<FiniteTimeAction> frames(const char* prefix, int from, int to, float delay) {
    PersonalApi::FrameList list;
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step) {
        if (auto frame = SpriteFrameCache::getInstance()->spriteFrameByName(
                PersonalApi::frameName(prefix, n)))
            list.push_back(frame);
    }
    return Animate::create(Animation::createWithSpriteFrames(list, delay));
}

// Takes 0.01 seconds, so it works as a jump to a new pose; turnPrevious strings such jumps
// together with pauses.
Ptr<FiniteTimeAction> scaleMove(float sx, float sy, Vec2 to) {
    return Spawn::create(ScaleTo::create(0.01f, sx, sy), MoveTo::create(0.01f, to));
}

// One cycle lasts 0.4 seconds and passes through upright twice; a negative angle starts the swing
// to the other side.
Ptr<Action> wiggle(float degrees) {
    return RepeatForever::create(
        Sequence::create(RotateTo::create(0.1f, degrees), RotateTo::create(0.1f, 0),
                         RotateTo::create(0.1f, -degrees), RotateTo::create(0.1f, 0)));
}

Vec2 truncated(const Node* node) {
    return Vec2(static_cast<float>(static_cast<int>(node->getPositionX())),
                static_cast<float>(static_cast<int>(node->getPositionY())));
}

}  // namespace

changeClothesLayer::~changeClothesLayer() {
    clothesArray.clear();
    ZQUmeng::endLogPageView(kPageName);
}

bool changeClothesLayer::init() {
    if (!GameBaseLayer::init()) return false;
    curInterface = 5;
    currentTag = startX = startY = 0;
    outfit = dressup::Outfit();
    lionSayNum = boardType = 0;
    canTouch = true;
    photoShown = false;
    clothesArray.clear();

    // The sheets and the layout have to be loaded before setInterface, which creates its sprites
    // by frame name from the layout's lists.
    for (const char* sheet : {kSheetOne, kSheetTwo}) loadSpriteSheet(sheet);
    layout = Plist::loadFile(kLayoutFile);
    preloadAudio();

    setInterface(0, 0);
    // The set shown first has to agree with curInterface above, because paging looks up the old
    // door and items through that number.
    setInterface(5, 0);

    // If he is already talking after two seconds, lionSayHello skips the greeting.
    runAction(waitThen(2.0f, [this] { lionSayHello(); }));
    if (Node* next = child(kTagNextArrow)) next->runAction(wiggle(12));
    if (Node* prev = child(kTagPrevArrow)) prev->runAction(wiggle(-12));

    ZQUmeng::beginLogPageView(kPageName);
    enableTargetedTouches(kTouchPriority, false);
    return true;
}

void changeClothesLayer::onEnter() {
    AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    GameBaseLayer::onEnter();
}

void changeClothesLayer::onExit() {
    setTouchEnabled(false);
    unloadAudio();
    GameBaseLayer::onExit();
}

void changeClothesLayer::preloadAudio() {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadBackgroundMusic(kMusic);
    for (const char* clip : kPreloaded) audio->preloadEffect(clip);
}

void changeClothesLayer::unloadAudio() {
    for (const char* clip : kPreloaded) AudioEngine::getInstance()->unloadEffect(clip);
}

// ---- the layout file ----

const Array& changeClothesLayer::layoutList(int listIndex) const {
    // The function returns a reference, so an index out of range needs an empty list that outlives
    // the call.
    static const Array none;
    if (listIndex < 0 || listIndex > kSetCount) return none;
    return layout.arrayForKey(kListKeys[listIndex]);
}

// Searches only the list of the set that setOf gives for the tag, and returns the plain layout
// place, without the shifts setInterface applies for its modes.
changeClothesLayer::LayoutEntry changeClothesLayer::layoutEntry(int tag) const {
    for (const PlistValue& value : layoutList(setOf(tag))) {
        const Dictionary& e = value.dictValue();
        if (e.intForKey("tag") != tag) continue;
        return {tag, static_cast<float>(e.intForKey("img_x")),
                static_cast<float>(e.intForKey("img_y")), e.intForKey("zOrder"),
                e.stringForKey("img")};
    }
    return {};
}

// Rebuilds clothesArray for this list while older pages may remain as children. They are replaced
// when their own set is built again, so a page that was turned away stays on the layer but can no
// longer be picked.
void changeClothesLayer::setInterface(int listIndex, int mode) {
    if (!clothesArray.empty()) clothesArray.clear();
    forEachDictionary(layoutList(listIndex), kLayoutFile, [&](const Dictionary& e, size_t) {
        const int tag = e.intForKey("tag");
        int x = e.intForKey("img_x");
        const int y = e.intForKey("img_y");
        const int z = e.intForKey("zOrder");
        std::string img = e.stringForKey("img");
        // Within a wardrobe set, last digit 0 marks the door and 1 to 9 the items; the door keeps
        // its place in every mode.
        const int digit = tag % 10;
        // These shifts are undone by the page turns: turnNext moves the items 600 to the right,
        // turnPrevious 80.
        if (mode == 1 && digit > 0) x -= 600;
        if (mode == 2) {
            if (digit != 0)
                x -= 80;
            else
                img = kOpenDoor;
        }
        // An earlier visit to this set may have left a sprite with the same tag; it is replaced so
        // that tag lookups find the new one.
        if (Node* old = getChildByTag(tag)) {
            // Worn by the lion: it stays where it is and is not pickable.
            if (old->getPositionX() >= kWardrobeEdge) return;
            old->removeFromParentAndCleanup(true);
        }
        auto sprite = Sprite::createWithSpriteFrameName(img);
        if (!sprite) return;
        sprite->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
        addChild(sprite, z, tag);
        if (tag == 1 || tag == kTagFlashScreen || tag == kTagDimmer) sprite->setScaleX(1.25f);
        if (tag == kTagNextArrow) sprite->setFlipX(true);
        if (tag == kTagLion) {
            // changeLionStyle removes the sprite just added and puts in an animated one of its
            // own; the return skips the item settings below.
            changeLionStyle();
            return;
        }
        // Doors and the fixed scene of list 0 stay out of clothesArray, so isPickable is false for
        // them.
        if (digit > 0 && listIndex > 0) {
            clothesArray.push_back(sprite);
            const Pose pose = wardrobePose(tag);
            sprite->setScale(pose.scale);
            sprite->setRotation(pose.rotation);
        }
        // These start invisible and are shown by fading them in, as takePhoto and snapshotScreen
        // do with the flashes and the dimmer.
        if (tag == kTagFlash || tag == kTagFlashScreen || tag == kTagDimmer) sprite->setOpacity(0);
        if (tag == kTagDimmer) sprite->setColor(Color3B(21, 21, 21));
        if (tag == kTagWordCard || tag == kTagWordBox) {
            sprite->setOpacity(0);
            sprite->setScale(kCardScale);
        }
        if (tag == 13) sprite->setScale(0.9f);
    });
}

bool changeClothesLayer::isPickable(int tag) const {
    for (const auto& item : clothesArray)
        if (item->getTag() == tag) return true;
    return false;
}

// ---- paging ----

std::vector<Sprite*> changeClothesLayer::wardrobeItems(int set) const {
    std::vector<Sprite*> items;
    for (int i = 1; i <= 8; ++i) {
        Sprite* item = child(10 * set + 10 + i);
        if (item && static_cast<int>(item->getPositionX()) <= 399) items.push_back(item);
    }
    return items;
}

// Locks touches but does not release them; each caller starts the kTurnLockSeconds timer that
// does.
void changeClothesLayer::turnArrow(Sprite* arrow) {
    canTouch = false;
    AudioEngine::getInstance()->playEffect(kTurn);
    arrow->runAction(Sequence::create(ScaleTo::create(0.2f, 1.3f), ScaleTo::create(0.2f, 1)));
}

void changeClothesLayer::turnPrevious(Sprite* arrow) {
    for (int tag : {kTagPrevArrow, kTagNextArrow})
        if (Node* a = child(tag)) a->runAction(RotateTo::create(0.1f, 0));
    turnArrow(arrow);
    const int old = curInterface;
    curInterface = kPrevSet[old];
    // The leaving door goes to z 20 and its items to 21, so that they swing away in front of the
    // page built behind them.
    if (Sprite* door = child(doorTag(old))) {
        reorderChild(door, 20);
        door->runAction(frames(run::s184door.prefix, 1, 4, 0.1f));
    }
    for (Sprite* item : wardrobeItems(old)) {
        reorderChild(item, 21);
        const float b = wardrobePose(item->getTag()).scale;
        const Vec2 p = truncated(item);
        // Items 1 to 4 move less than the later ones, which makes the page seem to turn around its
        // edge.
        const bool front = item->getTag() % 10 <= 4;
        const float k1 = front ? 0.5f : 0.6f, k2 = front ? 0.2f : 0.3f;
        const float d1 = front ? 20 : 100, g1 = front ? 0 : 5;
        const float d2 = front ? 40 : 180, g2 = front ? 5 : 10;
        // Three jumps squeeze each item and push it left. An item of the first four at x 200 goes
        // to 180 and 160 at half and then a fifth of its width, and ends at -400 at full size, out
        // of view.
        item->runAction(Sequence::create(
            DelayTime::create(0.1f), scaleMove(k1 * b, b, Vec2(p.x - d1, p.y - g1)),
            DelayTime::create(0.08f), scaleMove(k2 * b, b, Vec2(p.x - d2, p.y - g2)),
            DelayTime::create(0.08f), scaleMove(b, b, Vec2(p.x - 600, p.y - 10))));
    }
    // Builds the new page only after the old items were started; their sprites stay children,
    // although clothesArray now holds the new set.
    setInterface(curInterface, 2);
    if (Sprite* door = child(doorTag(curInterface)))
        door->runAction(frames(run::s184doorB.prefix, 1, 2, 0.3f));
    for (Sprite* item : wardrobeItems(curInterface)) {
        // Hidden until 0.3 seconds have passed, just after the old items' 0.29 seconds of jumps,
        // and then moved the 80 points that mode 2 took off.
        item->setOpacity(0);
        const Vec2 p = truncated(item);
        item->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.01f),
                                         MoveTo::create(0.01f, Vec2(p.x + 80, p.y))));
    }
    runAction(waitThen(kTurnLockSeconds, [this] { resetCanTouchView(); }));
}

// The reverse of turnPrevious: the new page is built 600 points to the left and unfolds over the
// old one, which is lowered and faded out beneath it.
void changeClothesLayer::turnNext(Sprite* arrow) {
    turnArrow(arrow);
    const int old = curInterface;
    curInterface = kNextSet[old];
    setInterface(curInterface, 1);
    if (Sprite* door = child(doorTag(curInterface)))
        door->runAction(frames(run::s184door.prefix, 4, 1, 0.1f));
    for (Sprite* item : wardrobeItems(curInterface)) {
        const float b = wardrobePose(item->getTag()).scale;
        const Vec2 p = truncated(item);
        const bool front = item->getTag() % 10 <= 4;
        const float k = front ? 0.6f : 0.7f;
        const float e1 = front ? 540 : 410, f1 = front ? 0 : 10;
        const float e2 = front ? 560 : 490, f2 = front ? 0 : 5;
        const float step = 0.09f;
        // The widening here and the moves below run side by side on the same 0.09 second step, so
        // each new width goes with a new place.
        item->runAction(Sequence::create(ScaleTo::create(0.01f, 0.2f, 1), DelayTime::create(step),
                                         ScaleTo::create(0.01f, 0.3f * b, b),
                                         DelayTime::create(step), ScaleTo::create(0.01f, k * b, b),
                                         DelayTime::create(step), ScaleTo::create(0.01f, b)));
        // For one of the first four items with layout x 200, p.x is -400 and the stops are 140,
        // 160 and 200, its layout place.
        item->runAction(Sequence::create(
            DelayTime::create(step), MoveTo::create(0.01f, Vec2(p.x + e1, p.y - f1)),
            DelayTime::create(step), MoveTo::create(0.01f, Vec2(p.x + e2, p.y - f2)),
            DelayTime::create(step), MoveTo::create(0.01f, Vec2(p.x + 600, p.y))));
    }
    if (Sprite* door = child(doorTag(old))) {
        reorderChild(door, 8);
        door->runAction(frames(run::s184doorB.prefix, 2, 1, 0.2f));
    }
    // The old items only become transparent and stay where they are; setInterface replaces them
    // when their set is shown again.
    for (Sprite* item : wardrobeItems(old)) {
        reorderChild(item, 9);
        item->runAction(Sequence::create(DelayTime::create(0.1f), FadeOut::create(0.01f)));
    }
    runAction(waitThen(kTurnLockSeconds, [this] { resetCanTouchView(); }));
}

// ---- the lion ----

void changeClothesLayer::init_Action_Rest(const std::string& name, int count, Node* node,
                                          bool forever, int reverse, float delay) {
    PersonalApi::runFrameAnimation(name, count, node, forever, reverse, delay);
}

void changeClothesLayer::setMood(int mood) {
    // Set before the redraw, because changeLionStyle picks the look from lionSayNum.
    lionSayNum = mood;
    changeLionStyle();
}

// Swaps the lion's sprite for a fresh one, so the looping frames of the old look end with the old
// node. Happy and unhappy moods time themselves out here, while talking is ended by endTalkLater.
void changeClothesLayer::changeLionStyle() {
    if (Node* old = getChildByTag(kTagLion)) old->removeFromParentAndCleanup(true);
    auto lion = Sprite::createWithSpriteFrameName(kLionFrame);
    if (lion) {
        lion->setPosition(Vec2(kLionX, kLionY));
        addChild(lion, kZLion, kTagLion);
    }
    Look look = kLookIdle;
    switch (lionSayNum) {
        case kHappy:
            // Half of the happy moods show a silent blush, the others the happy look with a
            // giggle.
            if (stage::arc4random() & 1) {
                look = kLookBlush;
            } else {
                look = kLookHappy;
                AudioEngine::getInstance()->playEffect(kGiggle);
            }
            break;
        case kUnhappy:
            look = kLookUnhappy;
            AudioEngine::getInstance()->playEffect(kUnhappySound);
            break;
        case kTalking:
            look = kLookTalking;
            break;
        default:
            break;
    }
    if (lion) init_Action_Rest(look.prefix, look.count, lion.get(), true, 0, kLookFrameDelay);
    if (lionSayNum == kHappy || lionSayNum == kUnhappy) {
        // Without the stop, the timer of an earlier mood would cut the new one short. If he starts
        // talking meanwhile, the timer still fires but lionNormalStyle ignores it.
        moodTimer.stop();
        const float seconds = lionSayNum == kHappy ? kHappySeconds : kUnhappySeconds;
        moodTimer = runAction(waitThen(seconds, [this] { lionNormalStyle(); }));
    }
}

void changeClothesLayer::lionNormalStyle() {
    // Keeps an expiring mood timer from silencing him in the middle of a line.
    if (lionSayNum == kTalking) return;
    setMood(kIdle);
}

void changeClothesLayer::resetLionSayNum() {
    // Changes the number only; the sprite keeps its talking look until lionNormalStyle redraws it.
    lionSayNum = kIdle;
}

void changeClothesLayer::resetCanTouchView() {
    canTouch = true;
}

void changeClothesLayer::changeZorder(Node* item) {
    // Items that are gone or already taken off this layer are ignored, as reorderChild is meant
    // for its own children.
    if (!item || item->getParent() != this) return;
    if (item->getPositionX() < kDropLine) {
        reorderChild(item, kZWardrobe);
        return;
    }
    // On the lion, tops and swimwear at 20 cover trousers at 19, and hats and footwear at 51,
    // glasses at 52 and held things at 53 follow in front. A tag outside these ranges keeps its
    // present z.
    const int tag = item->getTag();
    int z = item->getZOrder();
    if ((tag >= 21 && tag <= 29) || (tag >= 71 && tag <= 79))
        z = 20;
    else if (tag >= 31 && tag <= 39)
        z = 19;
    else if (tag >= 41 && tag <= 59)
        z = 51;
    else if (tag >= 61 && tag <= 69)
        z = 52;
    else if (tag >= 81 && tag <= 89)
        z = 53;
    reorderChild(item, z);
}
