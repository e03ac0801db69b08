#pragma once

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/render/Texture2D.h"

namespace stage {

// A rectangle of a texture (pixels, origin top left), shown by a sprite.
class SpriteFrame {
  public:
    // nullptr (logged) for a missing texture or a rectangle that is empty or leaves the texture.
    static Ptr<SpriteFrame> create(const Ptr<Texture2D>& texture, const Rect& rect);
    // The whole texture.
    static Ptr<SpriteFrame> create(const Ptr<Texture2D>& texture);

    const Ptr<Texture2D>& getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

  private:
    SpriteFrame(Ptr<Texture2D> texture, const Rect& rect)
        : texture_(std::move(texture)), rect_(rect) {}

    Ptr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace stage
