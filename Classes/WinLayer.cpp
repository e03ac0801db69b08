/*
 * Builds a score overlay in two stages and then animates it from a timer. Initialisation stores
 * the callback and puts both digit offsets at the zero row; building the contents afterwards picks
 * the pictures for the score, sets the offsets the digits must reach and starts the timer. Each
 * tick moves one digit until both match, then plays a sound and stops the timer. A press on the
 * button goes back through the stored callback with the button's tag.
 */
#include "WinLayer.h"

#include "ScenePreload.h"
#include "WinLayerData.h"
#include "stage/core/LayerColor.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Menu.h"
#include "stage/sprite/MenuItemImage.h"
#include "stage/sprite/Sprite.h"

using namespace winlayer;
using stage::Ptr;
using stage::Sprite;
using stage::Vec2;

Ptr<WinLayer> WinLayer::createTheWinLayer(stage::Node* target, Callback callback) {
    return stage::createNode<WinLayer>(target, std::move(callback));
}

// A picture that fails to load is left out, so the result can be shorter than the list. The
// preloader gets its own copy of the list and is kept alive by its frame task, so its return value
// can be dropped.
std::vector<Ptr<stage::Texture2D>> WinLayer::holdPictures() {
    std::vector<const char*> files = {kGlowImage, kContinueImage, kDigitStrip};
    for (const Picture& picture : kPictures) files.push_back(picture.image);
    std::vector<Ptr<stage::Texture2D>> held;
    for (const char* file : files)
        if (auto texture = stage::TextureCache::getInstance()->addImage(file))
            held.push_back(std::move(texture));
    ScenePreload::start(held);
    return held;
}

bool WinLayer::init(stage::Node* target, Callback callback) {
    if (!Layer::init()) return false;
    // Not owned and never dereferenced here: it only decides whether a press is reported.
    target_ = target;
    callback_ = std::move(callback);
    unitsTarget_ = 0;
    tensTarget_ = 0;
    unitsOffset_ = kZeroOffset;
    tensOffset_ = kZeroOffset;
    step_ = kStep;
    return true;
}

// Call once after init, which alone resets the offsets the counter starts from.
void WinLayer::createTheLayer(int score) {
    score_ = score;
    const stage::Size& win = stage::Director::getInstance()->getWinSize();
    if (auto backdrop = stage::LayerColor::create(stage::Color4B(0, 0, 0, kBackdropOpacity),
                                                  win.width, win.height))
        addChild(backdrop, 0);
    if (auto glow = Sprite::create(kGlowImage)) {
        glow->setPosition(Vec2(kGlowX, kGlowY));
        addChild(glow, kContentZ, kTagGlow);
        glow->runAction(stage::RepeatForever::create(stage::RotateBy::create(kGlowSeconds, 360)));
    }
    // A negative score leaves just the backdrop and glow, with no button and so no callback.
    if (score < 0) return;

    for (const Picture& picture : kPictures) {
        // Score 2, for example, shows the finished picture and the score caption but neither face,
        // as those need exactly 0 or at least 3.
        bool shown =
            picture.onlyScore >= 0 ? score == picture.onlyScore : score >= picture.minScore;
        if (shown) addPicture(picture.image, picture.x, picture.y, picture.tag);
    }
    if (score >= 1) {
        // Only the last two decimal digits are shown.
        tensTarget_ = offsetOfDigit((score % 100) / 10);
        // Score 37 gives a tens target of 450 - 150 = 300 and a units target of 450 - 350 = 100.
        unitsTarget_ = offsetOfDigit(score % 10);
        addDigits();
    }
    addContinueButton();
    if (score >= 1) schedule(&WinLayer::scheduleCallback1, kCounterInterval);
}

void WinLayer::addPicture(const char* image, float x, float y, int tag) {
    if (auto sprite = Sprite::create(image)) {
        sprite->setPosition(Vec2(x, y));
        addChild(sprite, kContentZ, tag);
    }
}

void WinLayer::addDigits() {
    const stage::Rect zero(0, kZeroOffset, kDigitWidth, kDigitRow);
    if (auto units = Sprite::create(kDigitStrip, zero)) {
        units->setPosition(Vec2(kUnitsX, kDigitsY));
        addChild(units, kContentZ, kTagUnits);
        // A plain pointer, valid while the sprite stays a child of this layer.
        units_ = units.get();
    }
    if (auto tens = Sprite::create(kDigitStrip, zero)) {
        tens->setPosition(Vec2(kTensX, kDigitsY));
        addChild(tens, kContentZ, kTagTens);
        tens_ = tens.get();
    }
}

void WinLayer::addContinueButton() {
    auto item =
        stage::MenuItemImage::create(kContinueImage, kContinueImage,
                                     [this](stage::Node* sender) { menuItemTheSelected(sender); });
    if (!item) return;
    item->setPosition(Vec2(kContinueX, kContinueY));
    item->setTag(kTagContinue);
    auto menu = stage::Menu::create(item);
    // At the origin, so the item's position reads as layer coordinates.
    menu->setPosition(Vec2(0, 0));
    addChild(menu, kContentZ, kTagContinueMenu);
}

void WinLayer::showWindow(Sprite* digit, int offset) {
    if (digit) digit->setTextureRect(stage::Rect(0, offset, kDigitWidth, kRollingHeight));
}

void WinLayer::menuItemTheSelected(stage::Node* item) {
    if (!target_ || !callback_ || !item) return;
    callback_(item->getTag());
}

// Units roll first, then tens: 37 takes 35 ticks and then 15. Targets are multiples of 50 at or
// below 450, so steps of 10 land on them exactly; another step size could miss the equality test
// and never stop.
void WinLayer::scheduleCallback1(float) {
    if (unitsOffset_ != unitsTarget_) {
        unitsOffset_ -= step_;
        showWindow(units_, unitsOffset_);
    } else if (tensOffset_ != tensTarget_) {
        tensOffset_ -= step_;
        showWindow(tens_, tensOffset_);
    }
    // Both digits must be home: for 101-109 the tens digit starts at its target while the
    // units digit still has to roll.
    if (unitsOffset_ != unitsTarget_ || tensOffset_ != tensTarget_) return;
    stage::AudioEngine::getInstance()->playEffect(score_ < 10 ? kOneDigitEndSound
                                                              : kTwoDigitEndSound);
    unschedule(&WinLayer::scheduleCallback1);
}

void WinLayer::onEnter() {
    Layer::onEnter();
    stage::AudioEngine::getInstance()->playEffect(kEnterSound);
}

void WinLayer::onExit() {
    Layer::onExit();
    // Stops a roll cut short by leaving; entering again does not restart it.
    unschedule(&WinLayer::scheduleCallback1);
}
