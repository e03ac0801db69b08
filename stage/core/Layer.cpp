/*
 * Ties a node's touch and back-key registration to its time on stage. The setters store the wanted
 * state and touch the dispatchers only while the layer is running; onEnter and onExit do the rest.
 * The destructor unregisters once more and, if the layer recorded sheets or asked for it, gives
 * back frames and textures.
 */
#include "stage/core/Layer.h"

#include <algorithm>

#include "stage/core/Director.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"

namespace stage {
namespace {

TouchDispatcher* touches() {
    return Director::getInstance()->getTouchDispatcher();
}
KeypadDispatcher* keypad() {
    return Director::getInstance()->getKeypadDispatcher();
}

}  // namespace

Ptr<Layer> Layer::create() {
    auto l = std::make_shared<Layer>();
    return l->init() ? l : nullptr;
}

Layer::Layer() {
    // The position then places the lower left corner, so a full-screen layer at (0, 0) covers the
    // screen whatever its anchor.
    ignoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
}

Layer::~Layer() {
    // A layer destroyed while registered must not be called again.
    touches()->removeDelegate(this);
    keypad()->removeDelegate(this);
    // Layers that never asked for a release leave the shared caches alone.
    if (!releasesResources_) return;
    // The children go first, so that their textures are no longer in use below.
    removeAllChildrenWithCleanup(true);
    for (const std::string& sheet : sheets_)
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    TextureCache::getInstance()->removeUnusedTextures();
}

void Layer::loadSpriteSheet(const std::string& plistPath) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath);
    recordSpriteSheet(plistPath);
}

void Layer::recordSpriteSheet(const std::string& plistPath) {
    releasesResources_ = true;
    // A path is kept once, so the destructor removes each sheet a single time.
    if (std::find(sheets_.begin(), sheets_.end(), plistPath) == sheets_.end())
        sheets_.push_back(plistPath);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

// Registers before Node::onEnter enters the children, so this layer comes ahead of its child
// layers in the back-key order.
void Layer::onEnter() {
    if (touchEnabled_) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    }
    if (keypadEnabled_) keypad()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Tests the registration, not touchEnabled_, so that exactly what was registered is undone.
    if (touchRegistered_) {
        unregisterWithTouchDispatcher();
        touchRegistered_ = false;
    }
    if (keypadEnabled_) keypad()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == Touch::DispatchMode::OneByOne)
        touches()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        touches()->addStandardDelegate(this, touchPriority_);
}

void Layer::unregisterWithTouchDispatcher() {
    touches()->removeDelegate(this);
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    // Off stage only the flag changes; onEnter registers later.
    if (!isRunning()) return;
    if (on) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    } else if (touchRegistered_) {
        unregisterWithTouchDispatcher();
        touchRegistered_ = false;
    }
}

// Mode, priority and swallowing are passed to the dispatcher on registration, so a change to one
// of them on a running layer needs a removal and a new registration.
void Layer::reregisterTouches() {
    if (!touchEnabled_ || !isRunning()) return;
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
    touchRegistered_ = true;
}

void Layer::setTouchMode(Touch::DispatchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool on) {
    if (swallowsTouches_ == on) return;
    swallowsTouches_ = on;
    reregisterTouches();
}

// Enabling comes last: on a layer whose touches are still off, the three setters only store values
// and a single registration follows.
void Layer::enableTargetedTouches(int priority, bool swallows) {
    setTouchMode(Touch::DispatchMode::OneByOne);
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
    setTouchEnabled(true);
}

void Layer::setKeypadEnabled(bool on) {
    if (keypadEnabled_ == on) return;
    keypadEnabled_ = on;
    if (!isRunning()) return;
    if (on)
        keypad()->addDelegate(this);
    else
        keypad()->removeDelegate(this);
}

}  // namespace stage
