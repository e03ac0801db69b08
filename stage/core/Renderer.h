#pragma once

#include "stage/base/Types.h"

namespace stage {

// What nodes draw through. Coordinates are design points; `world` maps a node's local space to
// the design space. The GL implementation lives in render/.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Around one frame of the director; `designSize` is the space the frame is drawn in.
    virtual void beginFrame(const Size& designSize) { (void)designSize; }
    virtual void endFrame() {}
    virtual void clear(const Color4F& color) { (void)color; }
    // A solid rectangle given in local space (straight, not premultiplied, colour).
    virtual void fillRect(const AffineTransform& world, const Rect& local,
                          const Color4B& color) = 0;
    // Clip to a rectangle in design space; nested clips intersect.
    virtual void pushScissor(const Rect& designRect) { (void)designRect; }
    virtual void popScissor() {}
};

}  // namespace stage
