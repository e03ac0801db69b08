/*
 * Scrolls a container node inside a fixed view by finger, by glide or by timed animation; the
 * container's position is the content offset. One touch is followed from began to ended or
 * cancelled, and it counts as a tap until its travel reaches tapPixels(). After release, update()
 * carries on a glide, and it also runs animations, which come first. Nothing here limits the
 * offset to the minimum and maximum: a delegate can pull the content back in its scroll callback.
 */
#include "stage/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/ui/ScreenDensity.h"

namespace stage {

namespace {

// Inertia: the speed of the last move, kept this much per 1/60 s, until it falls below the
// slowest glide. A release more than a couple of frames after the last move throws nothing.
constexpr float kGlideKeptPerFrame = 0.95f;
constexpr float kSlowestGlide = 0.5f;  // points per frame
constexpr unsigned long kStaleMoveFrames = 2;

}  // namespace

Ptr<ScrollView> ScrollView::create(const Size& viewSize, Ptr<Node> container) {
    auto view = std::make_shared<ScrollView>();
    if (!view->initWithViewSize(viewSize, std::move(container))) return nullptr;
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Ptr<Node> container) {
    if (!Layer::init()) return false;
    // Creating a node when none is given ensures container_ is set, which the offset and size
    // getters need, as they use it unchecked.
    setContainer(container ? std::move(container) : Node::create());
    setViewSize(viewSize);
    setTouchMode(Touch::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls Node's version because this class's own setContentSize() resizes the container, not
    // the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Ptr<Node> container) {
    if (!container) return;
    if (container_) removeChild(container_.get(), true);
    container_ = std::move(container);
    // With the anchor at the bottom left, the container's position is that corner's place in the
    // view.
    container_->setAnchorPoint(Vec2(0, 0));
    addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return container_->getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    // Leaves a running glide or animation going; update() relies on this when it glides through
    // moveBy().
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopMoving();
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = seconds;
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    // The offset at which the content's far edge meets the view's: a view 300 wide with content
    // 1000 wide at scale 1 gives -700. Content smaller than the view gives a positive value.
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2(0, 0);
}

float ScrollView::tapPixels() {
    // The same finger distance on any density: 7 pixels at 160 dpi, 14 at 320.
    return 7.0f * ScreenDensity::dpi() / 160.0f;
}

float ScrollView::travelInPixels(const Vec2& delta) const {
    Director* director = Director::getInstance();
    const Size& frame = director->getFrameSize();
    const Size& design = director->getWinSize();
    // Movement across the scroll direction does not count towards a drag. Design points are scaled
    // to frame pixels to match tapPixels(): with a frame 960 wide and a design 480 wide, 4 points
    // are 8 pixels.
    Vec2 along = alongDirection(delta);
    float sx = design.width > 0 ? frame.width / design.width : 1.0f;
    float sy = design.height > 0 ? frame.height / design.height : 1.0f;
    return Vec2(along.x * sx, along.y * sy).length();
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return Vec2(delta.x, 0);
        case Direction::Vertical:
            return Vec2(0, delta.y);
        case Direction::Both:
            break;
    }
    return delta;
}

bool ScrollView::containsWorldPoint(const Vec2& world) const {
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(convertToNodeSpace(world));
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    // A second finger is refused while one is followed.
    if (tracking_ || !isVisible() || !isRunning()) return false;
    if (!containsWorldPoint(touch->getLocation())) return false;
    // Touching the view halts a glide or animation at once, without scrollViewStopped().
    stopMoving();
    tracking_ = true;
    touchId_ = touch->getId();
    dragging_ = false;
    velocity_ = Vec2();
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    if (!dragging_) {
        Vec2 travelled = touch->getLocation() - touch->getStartLocation();
        if (travelInPixels(travelled) < tapPixels()) {
            if (delegate_) delegate_->dragScrollViewSprite(touch->getLocation());
            return;
        }
        startDrag(travelled);
        // Must follow startDrag(), which clears velocity_; the other way round, a flick with a
        // single move would not glide.
        velocity_ = alongDirection(touch->getDelta());
        return;
    }
    velocity_ = alongDirection(touch->getDelta());
    lastMoveFrame_ = Director::getInstance()->getTotalFrames();
    moveBy(velocity_);
}

void ScrollView::startDrag(const Vec2& travelled) {
    // The content catches up with the finger from where the touch began.
    dragging_ = true;
    velocity_ = Vec2();
    lastMoveFrame_ = Director::getInstance()->getTotalFrames();
    moveBy(alongDirection(travelled));
}

void ScrollView::ccTouchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    // The release point decides too: a finger lifted far from where it was pressed dragged,
    // even when no move (or only small ones) arrived between. Such a release throws nothing.
    Vec2 fromPress = touch->getLocation() - touch->getStartLocation();
    if (!dragging_ && travelInPixels(fromPress) >= tapPixels()) startDrag(fromPress);
    // Kept because endTouch() clears it. The touch is closed before the delegate hears of it, so a
    // callback finds the view ready for a new one.
    bool wasDragging = dragging_;
    endTouch();
    if (!wasDragging) {
        if (delegate_)
            delegate_->scrollViewClick(this, container_->convertToNodeSpace(touch->getLocation()));
        return;
    }
    Vec2 travelled = alongDirection(touch->getLocation() - touch->getStartLocation());
    // The sign of the main axis is the swipe direction. With both axes free the longer one
    // decides: (30, -50) reports -1.
    float main = direction_ == Direction::Vertical ? travelled.y : travelled.x;
    if (direction_ == Direction::Both && std::fabs(travelled.y) > std::fabs(travelled.x))
        main = travelled.y;
    if (delegate_) delegate_->swipScrollView(main > 0 ? 1 : (main < 0 ? -1 : 0));

    unsigned long now = Director::getInstance()->getTotalFrames();
    // With the last move in frame 100, a release in frame 102 can still glide, but one in frame
    // 103 cannot.
    bool fresh = now - lastMoveFrame_ <= kStaleMoveFrames;
    if (decelerate_ && fresh && velocity_.length() >= kSlowestGlide) {
        gliding_ = true;
    } else if (delegate_) {
        delegate_->scrollViewStopped(this);
    }
}

void ScrollView::ccTouchCancelled(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) return;
    // A cancelled touch gives no click, swipe or glide; the delegate hears of a stop only if
    // content was being dragged.
    bool wasDragging = dragging_;
    endTouch();
    if (wasDragging && delegate_) delegate_->scrollViewStopped(this);
}

void ScrollView::endTouch() {
    tracking_ = false;
    dragging_ = false;
}

void ScrollView::moveBy(const Vec2& delta) {
    setContentOffset(getContentOffset() + delta, false);
}

void ScrollView::stopMoving() {
    gliding_ = false;
    animating_ = false;
}

void ScrollView::onExit() {
    // Without this, a touch still open on leaving would keep tracking_ set, and ccTouchBegan()
    // would refuse every later touch.
    endTouch();
    stopMoving();
    Layer::onExit();
}

void ScrollView::update(float dt) {
    if (animating_) {
        animElapsed_ += dt;
        // Capped so that a late frame cannot overshoot. The duration is above 0, since
        // setContentOffsetInDuration() handles the rest directly.
        float t = std::min(1.0f, animElapsed_ / animDuration_);
        container_->setPosition(animFrom_ + (animTo_ - animFrom_) * t);
        if (delegate_) delegate_->scrollViewDidScroll(this);
        if (t >= 1.0f) {
            animating_ = false;
            if (delegate_) delegate_->scrollViewStopped(this);
        }
        return;
    }
    if (!gliding_) return;
    // Scales the glide to elapsed time: a dt of 1/30 s is 2 frames, so a velocity of 10 drops to
    // 9.025 and the content is asked to move 18.05.
    float frames = dt * 60.0f;
    velocity_ *= std::pow(kGlideKeptPerFrame, frames);
    Vec2 wanted = velocity_ * frames;
    Vec2 before = getContentOffset();
    moveBy(wanted);
    Vec2 moved = getContentOffset() - before;
    // Stop when slow, or when the delegate held the content back (it reached an end).
    bool heldBack = moved.lengthSquared() < wanted.lengthSquared() * 0.25f;
    if (velocity_.length() < kSlowestGlide || heldBack) {
        gliding_ = false;
        if (delegate_) delegate_->scrollViewStopped(this);
    }
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentDirty) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parentWorld, parentDirty);
        return;
    }
    // The clip area needs the world transform, but Layer::visit() takes the parent's. The
    // rectangle uses viewSize_, as getContentSize() is the container's size.
    AffineTransform world = nodeToParentTransform().concat(parentWorld);
    renderer.pushScissor(world.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parentWorld, parentDirty);
    renderer.popScissor();
}

}  // namespace stage
