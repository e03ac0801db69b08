#pragma once

#include <string>

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"
#include "stage/render/SpriteFrame.h"
#include "stage/render/Texture2D.h"
#include "stage/render/Vertex.h"

namespace stage {

// A rectangle of a texture drawn as one quad, tinted by its colour and faded by its opacity.
// Its anchor point defaults to the centre; its content size is that of the texture rectangle.
class Sprite : public Node {
  public:
    // An empty sprite (no texture, size 0) that draws nothing until given a frame.
    static Ptr<Sprite> create();
    // From an image file; nullptr (logged, naming the file) when it cannot be loaded.
    static Ptr<Sprite> create(const std::string& file);
    static Ptr<Sprite> create(const std::string& file, const Rect& rect);
    // From a frame of a loaded sheet; nullptr (logged, naming the frame) when it is not loaded.
    static Ptr<Sprite> createWithSpriteFrameName(const std::string& name);
    static Ptr<Sprite> createWithSpriteFrame(const Ptr<SpriteFrame>& frame);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture2D>& texture);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture2D>& texture, const Rect& rect);

    Sprite();

    // Shows `rect` (pixels, origin top left) of `texture`; content size becomes the rect size.
    void setTexture(const Ptr<Texture2D>& texture, const Rect& rect);
    void setTexture(const Ptr<Texture2D>& texture);
    const Ptr<Texture2D>& getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    // Shows a frame: its texture and rectangle. nullptr is ignored (logged).
    void setDisplayFrame(const Ptr<SpriteFrame>& frame);
    // The frame shown now (texture and rectangle).
    Ptr<SpriteFrame> displayFrame() const;
    bool isFrameDisplayed(const Ptr<SpriteFrame>& frame) const;

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

    // The four corners as drawn (bottom-left, bottom-right, top-left, top-right) with texture
    // coordinates, flip applied; positions in local space. For nodes that draw a sprite's
    // picture in their own way (progress bars).
    void quadVertices(Vertex out[4]) const;

  private:
    Ptr<Texture2D> texture_;
    Rect rect_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace stage
