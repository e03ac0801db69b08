#pragma once

#include <cstddef>

#include "stage/core/Layer.h"

namespace stage {

class ScrollView;

// What a scroll view reports to its owner (the operations are in this slot order).
class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset (drags, inertia, setContentOffset).
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
    // A touch that ended before travelling the tap distance; `point` in content coordinates.
    virtual void scrollViewClick(ScrollView* view, const Vec2& point) = 0;
    // A move of a touch that has not started dragging yet (design point).
    virtual void dragScrollViewSprite(const Vec2& point) = 0;
    // The end of a drag: +1 when the finger went right (or up), -1 left (or down), 0 neither.
    virtual void swipScrollView(int direction) = 0;
    // The content came to rest after a drag or an animated offset.
    virtual void scrollViewStopped(ScrollView* view) = 0;
};

// A window of `viewSize` onto a larger content node. Claims touches that begin inside the view
// (targeted, priority 0, not swallowing). A touch that ends before it has travelled 7/160 inch
// along the scroll direction, and is lifted less than that from where it was pressed, is a tap;
// one that travels that far drags the content, and on
// release the content glides on and slows down. The offset is not bounded here: the delegate
// clamps it in scrollViewDidScroll.
class ScrollView : public Layer {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    // 7/160 inch: the travel below which a touch is a tap.
    static constexpr float kTapInches = 7.0f / 160.0f;
    // Seconds of an animated setContentOffset.
    static constexpr float kAnimationSeconds = 0.15f;

    // `container` null makes an empty content node.
    static Ptr<ScrollView> create(const Size& viewSize, Ptr<Node> container = nullptr);
    bool initWithViewSize(const Size& viewSize, Ptr<Node> container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The content node (its position is the content offset).
    Node* getContainer() const { return container_.get(); }
    void setContainer(Ptr<Node> container);
    // The size of the content node; the view's own size is the view size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Moves the content; `animated` glides there in kAnimationSeconds.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    // The offsets that show the first and the last part of the content.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Inertia after a drag (on by default).
    void setDecelerationEnabled(bool on) { decelerate_ = on; }
    bool isDecelerationEnabled() const { return decelerate_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }

    bool isDragging() const { return dragging_; }
    bool isTouchActive() const { return tracking_; }
    bool isMoving() const { return gliding_ || animating_; }

    // Screen pixels of travel below which a touch is a tap: 7/160 inch at the screen density.
    static float tapPixels();
    // Travel of `delta` (design points) along the scroll direction, in screen pixels: design
    // points are stretched to the window on each axis on its own.
    float travelInPixels(const Vec2& delta) const;

    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;

    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentDirty) override;

  private:
    Vec2 alongDirection(const Vec2& delta) const;
    bool containsWorldPoint(const Vec2& world) const;
    void startDrag(const Vec2& travelled);
    void moveBy(const Vec2& delta);
    void stopMoving();
    void endTouch();

    Size viewSize_;
    Ptr<Node> container_;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool decelerate_ = true;
    bool clipping_ = true;

    bool tracking_ = false;  // a claimed touch is down
    int touchId_ = 0;
    bool dragging_ = false;
    Vec2 velocity_;  // points per frame of the last move
    unsigned long lastMoveFrame_ = 0;

    bool gliding_ = false;
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animElapsed_ = 0, animDuration_ = 0;
};

}  // namespace stage
