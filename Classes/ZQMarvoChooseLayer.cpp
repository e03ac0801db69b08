/*
 * Shows a sideways scrolling map whose houses open the games. Backdrops, sprites from a property
 * list and edge pictures go into the scroll view's container, while the home button stays fixed on
 * the layer. A map sprite's tag decides its draw order, its animation and whether it can be
 * clicked. The scroll offset is kept in the user settings: opening a house saves it, so the map
 * reopens at the same place, and going home sets it to zero, which also brings the lion's greeting
 * on the next visit.
 */
#include "ZQMarvoChooseLayer.h"

#include <cmath>

#include "PersonalApi.h"
#include "StandardFade.h"
#include "ZQMarvoChooseLayerData.h"
#include "ZQUmeng.h"
#include "ZQUserSingleton.h"
#include "stage/render/Animation.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Animate.h"
#include "stage/sprite/MenuItemSprite.h"

using namespace marvomap;
using stage::Node;
using stage::Ptr;
using stage::Sprite;
using stage::Vec2;

namespace {

// Null when the tag has no table row. isHouse tests only the tag range, so a sprite can be listed
// as a house and still have no game here.
const House* houseOf(int tag) {
    for (const House& house : kHouses)
        if (house.tag == tag) return &house;
    return nullptr;
}

bool isHouse(int tag) {
    return tag >= kTagHouseFirst && tag <= kTagHouseLast;
}

// Wraps an action in an endless repeat; the action itself must therefore end where it began, or
// the loop shows a jump.
Ptr<stage::Action> forever(const Ptr<stage::FiniteTimeAction>& action) {
    return stage::RepeatForever::create(action);
}

stage::UserDefault* settings() {
    return stage::UserDefault::getInstance();
}

// A saved offset that is not a finite number (a damaged settings file) would put the map at
// NaN, where no clamp holds and nothing shows: it reads as the start of the map.
float savedOffset() {
    // With nothing saved yet the default is 0, the start of the map.
    float saved = settings()->getFloatForKey(kOffsetKey, 0.0f);
    if (std::isfinite(saved)) return saved;
    stage::log(
        "ZQMarvoChooseLayer: the saved \"%s\" is not a finite number; the map opens at "
        "its start",
        kOffsetKey);
    return 0.0f;
}

}  // namespace

Ptr<stage::Scene> ZQMarvoChooseLayer::scene() {
    return stage::Scene::createWith(create());
}

Ptr<ZQMarvoChooseLayer> ZQMarvoChooseLayer::create() {
    return stage::createNode<ZQMarvoChooseLayer>();
}

bool ZQMarvoChooseLayer::init() {
    if (!Layer::init()) return false;
    ZQUmeng::beginLogPageView(kPageName);
    // The sheets come before the map sprites, because addMapSprite skips an entry whose frame is
    // not in the frame cache.
    for (const char* sheet : kSheets) PersonalApi::addBatchNode(sheet, this);

    houses_.clear();
    auto view = stage::ScrollView::create(stage::Size(kViewWidth, kViewHeight));
    if (!view) return false;
    scrollView_ = view.get();
    scrollView_->setPosition(Vec2(0, 0));
    // Set before the offset is restored below, since the clamp is this class's
    // scrollViewDidScroll.
    scrollView_->setDelegate(this);
    scrollView_->setTouchEnabled(true);
    scrollView_->setDirection(stage::ScrollView::Direction::Horizontal);

    // The delegate's clamp pulls a saved offset from an older layout back into range.
    float saved = savedOffset();
    scrollView_->setContentOffset(saved != 0.0f ? Vec2(saved, 0) : Vec2(0, 0), false);
    scrollView_->setContentSize(stage::Size(kContentWidth, kContentHeight));

    addBackdrops();
    addChild(view, kScrollViewZ);
    addMapSprites();
    addRotatingSprite();
    addEdgePictures();
    addHomeButton();

    // The wait comes first, so the lights stay dark for one kLightPeriod after the map opens, and
    // IceLight then runs once per round.
    runAction(forever(stage::Sequence::create(stage::DelayTime::create(kLightPeriod),
                                              stage::CallFunc::create([this] { IceLight(); }))));
    return true;
}

// Children added here move with the map; children added to the layer itself stay in place on the
// screen. Usable only after init has set scrollView_.
Node* ZQMarvoChooseLayer::content() const {
    return scrollView_->getContainer();
}

void ZQMarvoChooseLayer::addBackdrops() {
    for (const Backdrop& backdrop : kBackdrops) {
        auto sprite = Sprite::create(backdrop.image);
        if (!sprite) continue;
        sprite->setPosition(Vec2(backdrop.x, backdrop.y));
        content()->addChild(sprite, 0, backdrop.tag);
    }
}

void ZQMarvoChooseLayer::addMapSprites() {
    stage::PlistValue root = stage::Plist::loadValueFile(kMapFile);
    // A file of the wrong shape costs only the map's sprites: the backdrops, scrolling and home
    // button still work.
    if (!root.isArray()) {
        stage::log("%s: the map file has no list of sprites; the map shows no houses", kMapFile);
        return;
    }
    stage::forEachDictionary(
        root.arrayValue(), kMapFile,
        [this](const stage::Dictionary& entry, size_t i) { addMapSprite(entry, i); });
}

void ZQMarvoChooseLayer::addMapSprite(const stage::Dictionary& entry, size_t index) {
    // All four keys are checked before anything is created, so an incomplete entry is left out
    // whole rather than placed at a default position.
    for (const char* key : {"tag", "x", "y", "image"}) {
        if (!entry.hasKey(key)) {
            stage::log("%s: entry %zu has no \"%s\"; skipped", kMapFile, index, key);
            return;
        }
    }
    const std::string& image = entry.stringForKey("image");
    if (!stage::SpriteFrameCache::getInstance()->hasFrame(image)) {
        stage::log("%s: entry %zu names the frame \"%s\" that no map sheet holds; skipped",
                   kMapFile, index, image.c_str());
        return;
    }
    auto sprite = Sprite::createWithSpriteFrameName(image);
    if (!sprite) return;
    int tag = entry.intForKey("tag");
    // "x" and "y" give the frame's right and top edges.
    const stage::Size& size = sprite->getContentSize();
    // Converts the two edges to a centre: an entry at x 300, y 500 with a frame of 100 by 80 is
    // placed at (250, 460).
    sprite->setPosition(
        Vec2(entry.intForKey("x") - size.width / 2.0f, entry.intForKey("y") - size.height / 2.0f));
    // The tag doubles as the draw order, so renumbering a sprite also moves it in front of or
    // behind others. The beach house is the exception, at -1 behind the backdrops, which use 0.
    content()->addChild(sprite, tag == kTagBeachHouse ? -1 : tag, tag);
    // Plain pointers, valid while the container holds the sprites. The list follows the map file's
    // order, which decides between overlapping houses in scrollViewClick.
    if (isHouse(tag)) houses_.push_back(sprite.get());
    startBehaviour(sprite.get(), tag);
}

// Picks at most one animation by tag; a sprite whose tag matches no branch stands still. The
// sprite must already be in position, because the moving ones use it as their base.
void ZQMarvoChooseLayer::startBehaviour(Sprite* sprite, int tag) {
    using namespace stage;
    // Moves below aim at points worked out from this fixed spot, so the repeated loops come back
    // to it exactly and do not drift.
    const Vec2 at = sprite->getPosition();
    if (tag == kTagBlink) {
        sprite->runAction(forever(Blink::create(2.0f, 2)));
    } else if (tag == kTagFlag) {
        init_Action(kFlagFrames.prefix, kFlagFrames.count, sprite, true, 0, 0.2f);
    } else if (tag == kTagBoat) {
        // A 5 s round: 2 s out to 140 left and 20 down, then mirrored for the way back through the
        // point 60 left, and unmirrored on arrival for the next round.
        sprite->runAction(
            forever(Sequence::create(MoveTo::create(2.0f, at + Vec2(-140, -20)),
                                     FlipX::create(true), MoveTo::create(2.0f, at + Vec2(-60, 0)),
                                     MoveTo::create(1.0f, at), FlipX::create(false))));
    } else if (tag >= kTagHopFirst && tag <= kTagHopLast) {
        // Rests for 2 s, slides 60 to the right in 1 s and bounces back to its place in another.
        sprite->runAction(forever(
            Sequence::create(DelayTime::create(2.0f), MoveTo::create(1.0f, at + Vec2(60, 0)),
                             EaseBounceOut::create(MoveTo::create(1.0f, at)))));
    } else if (tag == kTagBird) {
        // Another 5 s round: 50 to the left in 1 s, mirrored for the 2 s flight to 150 right and
        // 70 up while shrinking to 0.7, then 2 s back to the start at full size.
        sprite->runAction(forever(Sequence::create(
            MoveTo::create(1.0f, at + Vec2(-50, 0)), FlipX::create(true),
            Spawn::create(MoveTo::create(2.0f, at + Vec2(150, 70)), ScaleTo::create(2.0f, 0.7f)),
            FlipX::create(false),
            Spawn::create(MoveTo::create(2.0f, at), ScaleTo::create(2.0f, 1.0f)))));
    } else if (tag == kTagSwing) {
        // Starting at 100 makes the first swing as wide as the later ones: 70 degrees each way, 1
        // s per direction.
        sprite->setRotation(100);
        sprite->runAction(
            forever(Sequence::create(RotateTo::create(1.0f, 170), RotateTo::create(1.0f, 100))));
    } else if (tag >= kTagLightFirst && tag <= kTagLightLast) {
        // Hidden from the start; IceLight finds these sprites by tag and shows them for short
        // spells.
        sprite->setVisible(false);
    } else if (tag == kTagMarvos) {
        init_Action(kMarvosFrames.prefix, kMarvosFrames.count, sprite, true, 0, 0.5f);
    } else if (tag == kTagRocks) {
        // The first tilt covers only 10 degrees if the sprite starts upright; after that each 0.6
        // s swing covers 20, from 10 to -10 and back.
        sprite->runAction(
            forever(Sequence::create(RotateTo::create(0.6f, 10), RotateTo::create(0.6f, -10))));
    } else if (tag == kTagLion) {
        // The opening frames play once. The separate timer below then starts the endless wave, so
        // kLionWaveAfter should not be shorter than kLionIntroFrames times kLionFrameSeconds, or
        // both would run together.
        init_Action(kLionFrames.prefix, kLionIntroFrames, sprite, false, 0, kLionFrameSeconds);
        sprite->runAction(
            Sequence::create(DelayTime::create(kLionWaveAfter),
                             CallFuncN::create([this](Node* lion) { lionMoveHandAction(lion); })));
    }
}

void ZQMarvoChooseLayer::addRotatingSprite() {
    using namespace stage;
    auto sprite = Sprite::createWithSpriteFrameName(kRotatorFrame);
    if (!sprite) return;
    sprite->setPosition(Vec2(kRotatorX, kRotatorY));
    // Outside the loop: the first turn goes from 180 to 90, and from then on it swings between 90
    // and 210, 120 degrees in 2 s. The frame animation below runs alongside.
    sprite->setRotation(180);
    content()->addChild(sprite, kRotatorZ);
    sprite->runAction(
        forever(Sequence::create(RotateTo::create(2.0f, 90), RotateTo::create(2.0f, 210))));
    init_Action(kRotatorFrames.prefix, kRotatorFrames.count, sprite.get(), true, 0, 0.4f);
    rotatingSprite_ = sprite.get();
}

void ZQMarvoChooseLayer::addEdgePictures() {
    for (const EdgePicture& picture : kEdgePictures) {
        auto sprite = Sprite::create(picture.image);
        if (!sprite) continue;
        const stage::Size& size = sprite->getContentSize();
        // Right and top edges are turned into a centre as in addMapSprite, but the draw order
        // comes from the table.
        sprite->setPosition(
            Vec2(picture.right - size.width / 2.0f, picture.top - size.height / 2.0f));
        content()->addChild(sprite, picture.z);
    }
}

void ZQMarvoChooseLayer::addHomeButton() {
    // Given the layer, not the scroll container, so the button does not scroll away with the map.
    auto* item = ZQUserSingleton::createZQMenuItemImage(
        kHomeButtonImage, kHomeButtonImage, Vec2(0.5f, 0.5f), 0.9f, 0.9f, this,
        &ZQMarvoChooseLayer::backMainLayer, kHomeZ, kTagHomeMenu);
    if (item) item->setPosition(Vec2(kHomeButtonX, kHomeButtonY));
    if (auto icon = Sprite::create(kHomeIconImage)) {
        icon->setPosition(Vec2(kHomeIconX, kHomeIconY));
        addChild(icon, kHomeZ, kTagHomeIcon);
    }
}

void ZQMarvoChooseLayer::onEnter() {
    stage::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
    // Greets only when the map opens at its start. That is so on a first visit and after going
    // home, but also after a game whose house was clicked with the map still at offset 0.
    if (savedOffset() == 0.0f) addLionWord();
    setKeypadEnabled(true);
    Layer::onEnter();
}

void ZQMarvoChooseLayer::onExit() {
    stage::AudioEngine::getInstance()->stopBackgroundMusic();
    Layer::onExit();
}

void ZQMarvoChooseLayer::keyBackClicked() {
    // Null will do as the sender, since backMainLayer ignores its argument.
    backMainLayer(nullptr);
}

ZQMarvoChooseLayer::~ZQMarvoChooseLayer() {
    // Closes the page view begun in init, under the same page name.
    ZQUmeng::endLogPageView(kPageName);
}

// Keeps the horizontal offset between kMinOffsetX and kMaxOffsetX. The comparisons are strict, so
// a corrected offset lies exactly on the limit and is not corrected again if the view reports it
// back here.
void ZQMarvoChooseLayer::scrollViewDidScroll(stage::ScrollView* view) {
    Vec2 offset = view->getContentOffset();
    if (offset.x > kMaxOffsetX) {
        view->setContentOffset(Vec2(kMaxOffsetX, 0), false);
    } else if (offset.x < kMinOffsetX) {
        view->setContentOffset(Vec2(kMinOffsetX, 0), false);
    }
}

void ZQMarvoChooseLayer::scrollViewDidZoom(stage::ScrollView*) {}

void ZQMarvoChooseLayer::scrollViewClick(stage::ScrollView* view, const Vec2& point) {
    for (Sprite* house : houses_) {
        // The box is in the container's coordinates, so the point has to be given in the same
        // ones.
        if (!house->boundingBox().containsPoint(point)) continue;
        const House* game = houseOf(house->getTag());
        // Goes on searching instead of giving up, so another house under the same point can still
        // take the click.
        if (!game) continue;
        stage::AudioEngine* audio = stage::AudioEngine::getInstance();
        // Stopped before the click is played, or the click would be cut off as well; this also
        // ends a greeting still being spoken.
        audio->stopAllEffects();
        audio->playEffect(kClick);
        // Stored before the scene changes, so that the next map layer reads this position in init.
        settings()->setFloatForKey(kOffsetKey, view->getContentOffset().x);
        ZQUmeng::event(game->event);
        StandardFade::replaceScene(game->scene);
        return;
    }
}

void ZQMarvoChooseLayer::dragScrollViewSprite(const Vec2&) {}

void ZQMarvoChooseLayer::swipScrollView(int) {}

void ZQMarvoChooseLayer::scrollViewStopped(stage::ScrollView*) {}

void ZQMarvoChooseLayer::backMainLayer(Node*) {
    // Zero stands for the start of the map, so the next visit opens there and onEnter plays the
    // greeting again.
    settings()->setFloatForKey(kOffsetKey, 0.0f);
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect(kClick);
    StandardFade::replaceScene(scenes::kHome);
}

void ZQMarvoChooseLayer::addLionWord() {
    // Found by tag among the map sprites, so this works only after init has filled the container
    // and if the map file has a lion entry.
    Node* lion = content()->getChildByTag(kTagLion);
    if (!lion) {
        stage::log("ZQMarvoChooseLayer: no lion (tag %d) in the map; no greeting", kTagLion);
        return;
    }
    auto bubble = Sprite::createWithSpriteFrameName(kBubbleFrame);
    if (bubble) {
        bubble->setScale(kBubbleScale);
        // Relative to the lion, whose child the bubble is: halfway up the lion's own height.
        bubble->setPosition(Vec2(kBubbleX, lion->getContentSize().height / 2.0f));
        lion->addChild(bubble);
        if (auto sentence = Sprite::createWithSpriteFrameName(kSentenceFrame)) {
            const stage::Size& size = bubble->getContentSize();
            sentence->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
            bubble->addChild(sentence);
        }
        // Removing the bubble also takes away the sentence, which is its child.
        bubble->runAction(stage::Sequence::create(
            stage::DelayTime::create(kBubbleSeconds),
            stage::CallFuncN::create([this](Node* node) { removeSprite(node); })));
    }
    // Outside the bubble's branch: the greeting is heard even if the bubble's picture is missing.
    stage::AudioEngine::getInstance()->playEffect(kGreeting);
}

void ZQMarvoChooseLayer::lionMoveHandAction(Node* sprite) {
    if (!sprite) return;
    std::vector<Ptr<stage::SpriteFrame>> frames;
    // Both ends are included. A frame missing from the cache is left out, which shortens the wave.
    for (int n = kLionWaveFirst; n <= kLionWaveLast; ++n) {
        auto frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(
            PersonalApi::frameName(kLionFrames.prefix, n));
        if (frame) frames.push_back(frame);
    }
    auto animation = stage::Animation::createWithSpriteFrames(frames, kLionFrameSeconds);
    sprite->runAction(forever(stage::Animate::create(animation)));
}

void ZQMarvoChooseLayer::IceLight() {
    using namespace stage;
    for (const Light& light : kLights) {
        Node* sprite = content()->getChildByTag(light.tag);
        if (!sprite) continue;
        // Each light waits its own time, so they come on one after another. The wait plus
        // kLightOnSeconds has to be less than kLightPeriod, or the next round would begin before
        // this one has hidden the light.
        sprite->runAction(Sequence::create(DelayTime::create(light.wait), Show::create(),
                                           DelayTime::create(kLightOnSeconds), Hide::create()));
    }
}

void ZQMarvoChooseLayer::removeSprite(Node* sprite) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
}

// Hands everything on to the shared frame animation helper. Inside this method "forever" is the
// flag, which hides the helper function of that name.
void ZQMarvoChooseLayer::init_Action(const std::string& name, int count, Node* node, bool forever,
                                     int reverse, float delay) {
    PersonalApi::runFrameAnimation(name, count, node, forever, reverse, delay);
}
