#include "stage/sprite/MenuItem.h"

namespace stage {

Ptr<MenuItem> MenuItem::create(Callback callback) {
    auto item = std::make_shared<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    anchor_ = Vec2(0.5f, 0.5f);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (a scene switch); keep it and the callback alive.
    Ptr<Node> keep = self();
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(local);
}

}  // namespace stage
