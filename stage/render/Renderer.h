#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/base/Types.h"

namespace stage {

// Defined in render/ (render/Vertex.h, render/Texture2D.h, render/Framebuffer.h).
struct Vertex;
enum class BlendMode : uint8_t;
class Texture2D;
class Framebuffer;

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

    // Textured triangles in design space; `texture` null draws plain vertex colour.
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendMode blend) {
        (void)texture, (void)vertices, (void)vertexCount, (void)indices, (void)indexCount,
            (void)blend;
    }
    // Drawing goes into `target` (its own design space: one point per pixel) until the matching
    // popTarget; targets nest.
    virtual void pushTarget(Framebuffer* target) { (void)target; }
    virtual void popTarget() {}
    // One pixel of the current target at design coordinates (origin bottom left), as stored
    // (premultiplied); transparent black where nothing can be read.
    virtual Color4B readPixel(float x, float y) {
        (void)x, (void)y;
        return Color4B();
    }
};

}  // namespace stage
