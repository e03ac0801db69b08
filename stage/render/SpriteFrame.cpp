/*
 * Creates frames after checking that the rectangle has an area and lies within its texture.
 */
#include "stage/render/SpriteFrame.h"

#include "stage/base/Log.h"

namespace stage {

Ptr<SpriteFrame> SpriteFrame::create(const Ptr<Texture2D>& texture, const Rect& rect) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return nullptr;
    }
    const Size ts = texture->getContentSize();
    // Touching the edge is allowed: in a texture 64 wide, x = 32 with width 32 reaches 64 and
    // passes, while width 33 is refused.
    if (rect.size.width <= 0 || rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0 ||
        rect.getMaxX() > ts.width || rect.getMaxY() > ts.height) {
        log("SpriteFrame: rect (%g,%g,%g,%g) does not fit %s (%gx%g)", rect.origin.x, rect.origin.y,
            rect.size.width, rect.size.height, texture->name().c_str(), ts.width, ts.height);
        return nullptr;
    }
    return Ptr<SpriteFrame>(new SpriteFrame(texture, rect));
}

Ptr<SpriteFrame> SpriteFrame::create(const Ptr<Texture2D>& texture) {
    // Null is passed on so that the other overload logs it, before the size is asked for.
    if (!texture) return create(texture, Rect());
    return create(texture, Rect(Vec2(), texture->getContentSize()));
}

}  // namespace stage
