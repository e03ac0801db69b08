#pragma once

#include <functional>

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"

namespace stage {

// Something a Menu can press: selected while a finger holds it, activated (its callback runs)
// when the finger is lifted over it. Anchor point in the centre.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(Node* sender)>;

    static Ptr<MenuItem> create(Callback callback = nullptr);
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback with this item as sender (only while enabled).
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // True when the design point lies on the item's content rectangle.
    bool containsWorldPoint(const Vec2& world) const;
    // The content rectangle in the parent's space.
    Rect rect() const { return boundingBox(); }

  private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace stage
