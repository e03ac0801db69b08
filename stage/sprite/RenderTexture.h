#pragma once

#include <string>

#include "stage/base/Ptr.h"
#include "stage/core/Node.h"
#include "stage/render/Framebuffer.h"
#include "stage/sprite/Sprite.h"

namespace stage {

class Renderer;

// An off-screen picture of width x height pixels (one per design point) that nodes can be drawn
// into, read back and saved. Drawing goes through the director's renderer; without one the
// calls are logged and do nothing. As a node it shows its picture through a sprite child.
class RenderTexture : public Node {
  public:
    // nullptr (logged) for a size that is not positive.
    static Ptr<RenderTexture> create(int width, int height);

    // Starts drawing into the picture; false (logged) without a renderer. Pair with end().
    bool begin();
    bool beginWithClear(float r, float g, float b, float a);
    void end();
    // Fills the picture with a colour (straight alpha), inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // Draws `node` and its children as they stand on stage (their parents' transforms applied).
    using Node::visit;
    void visit(Node& node);

    // The pixel at design coordinates (origin bottom left, truncated), premultiplied as stored;
    // transparent black outside the picture or without a renderer.
    Color4B readPixel(float x, float y);
    // Writes the picture as PNG; a relative path goes into the writable folder. False (logged)
    // on failure.
    bool saveToFile(const std::string& path);

    int pixelsWide() const { return framebuffer_->width(); }
    int pixelsHigh() const { return framebuffer_->height(); }
    const Ptr<Framebuffer>& getFramebuffer() const { return framebuffer_; }
    Sprite* getSprite() const { return sprite_.get(); }

  private:
    Renderer* renderer() const;

    Ptr<Framebuffer> framebuffer_;
    Ptr<Sprite> sprite_;
    int depth_ = 0;  // begin() calls not yet ended
};

}  // namespace stage
