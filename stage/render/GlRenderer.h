#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/CoverageClip.h"
#include "stage/render/DriverWarmUp.h"
#include "stage/render/Framebuffer.h"
#include "stage/render/GlPrograms.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/Vertex.h"

namespace stage {

class GlContext;

// Renderer on OpenGL ES 2. Triangles are collected into one batch while texture and blend mode
// stay the same, and flushed with one draw call. Colour is premultiplied throughout. The design
// space is stretched onto the screen with each axis on its own (exact fit); an off-screen target
// maps one design point to one pixel.
class GlRenderer : public Renderer {
  public:
    // Draws into a screen of frameWidth x frameHeight pixels. With `offscreenScreen` (headless)
    // a framebuffer stands in for the screen; otherwise the context's default framebuffer is it.
    // nullptr (logged) when the context is not usable.
    static std::unique_ptr<GlRenderer> create(int frameWidth, int frameHeight,
                                              bool offscreenScreen);
    ~GlRenderer() override;

    void setFrameSize(int width, int height);
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    void setDesignSize(const Size& size) { designSize_ = size; }
    const Size& designSize() const { return designSize_; }

    // Renderer
    void beginFrame(const Size& designSize) override;
    void endFrame() override;
    void clear(const Color4F& color) override;
    void fillRect(const AffineTransform& world, const Rect& local, const Color4B& color) override;
    void pushScissor(const Rect& designRect) override;
    void popScissor() override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendMode blend) override;
    void pushTarget(Framebuffer* target) override;
    void popTarget() override;
    Color4B readPixel(float x, float y) override;

    // Sends the pending batch to GL.
    void flush();
    // Pixels of the current target, rows from the top, straight alpha.
    std::vector<uint8_t> readTargetPixels(int* width, int* height);
    // The whole screen as PNG (straight alpha); false (logged) on failure.
    bool saveScreenshot(const std::string& path);
    // The given target as PNG.
    bool saveTarget(Framebuffer& target, const std::string& path);

    // Draw calls sent since the last beginFrame (for benchmarks and batching tests).
    unsigned drawCallsThisFrame() const { return drawCalls_; }
    // Pixels under the triangles sent since the last beginFrame, overdraw counted and after the
    // cuts to coverage: about what the rasteriser shades. Counted only while counting is on
    // (benchmarks and tests), so the game's frames pay nothing for it.
    double pixelsShadedThisFrame() const { return pixelsShaded_; }
    void setCountingPixels(bool on) { countingPixels_ = on; }

    // The fill path that draws less (on by default): draws that cannot show are dropped, opaque
    // pictures are drawn without blending, quads that put each texel on one pixel are sampled
    // nearest (and cut to where their picture shows), large stretched or turned ones inside
    // scissors around where they show, colour that is white or one per triangle is not
    // interpolated. Off, every draw is blended, filtered and shaded smooth: the
    // reference the tests compare with.
    void setFastPath(bool on) {
        flush();
        fastPath_ = on;
    }
    bool isFastPath() const { return fastPath_; }

  private:
    GlRenderer() = default;
    struct Target {
        Framebuffer* framebuffer;  // nullptr: the screen
        int pixelW, pixelH;
        Size view;                   // design size mapped onto the pixels
        std::vector<Rect> scissors;  // in pixels
    };
    bool initGl();
    void sendPendingClear();
    void skipPendingClear();
    void bindTarget(const Target& t);
    void applyScissor(const Target& t);
    Target screenTarget() const;
    unsigned textureName(Texture2D* texture);
    // How a batch is combined: the blend modes, plus no blending at all.
    enum class Fill : uint8_t { Blend, Add, Opaque };
    Fill fillFor(Texture2D* texture, const Vertex* vertices, size_t count, BlendMode blend,
                 bool nearest) const;
    bool cannotShow(const Vertex* vertices, size_t count) const;
    bool texelPerPixel(Texture2D* texture, const Vertex* vertices, size_t count) const;
    Shade shadeFor(const Vertex* vertices, size_t count, const uint16_t* indices,
                   size_t indexCount) const;
    void countPieces(const Vertex* vertices, size_t vertexCount);
    void drawInPieces(unsigned name, Fill fill, Shade shade, const Vertex* vertices,
                      size_t vertexCount, const uint16_t* indices, size_t indexCount);
    void drawPieces(const Target& t, int indexCount);
    static void upload(unsigned target, unsigned buffer, size_t* capacity, const void* data,
                       size_t bytes);

    int frameW_ = 0, frameH_ = 0;
    Size designSize_{1280, 768};
    Ptr<Framebuffer> screenFbo_;  // headless screen
    std::vector<Target> targets_;
    std::vector<Rect> screenScissors_;

    GlPrograms programs_;
    unsigned vbo_ = 0, ibo_ = 0;
    size_t vboBytes_ = 0, iboBytes_ = 0;  // allocated sizes, kept across frames
    Ptr<Texture2D> white_;
    unsigned generation_ = 0;

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> fitVertices_;  // a picture quad cut to where it shows
    std::vector<uint16_t> fitIndices_;
    std::vector<PixelRect> pieces_;  // scissors the next batch is drawn in, one draw each
    unsigned batchTexture_ = 0;
    Fill batchFill_ = Fill::Blend;
    bool batchNearest_ = false;
    Shade batchShade_ = Shade::Smooth;
    bool fastPath_ = true;
    bool frameClearPending_ = false;  // the screen's clear at the start of the frame, not sent
    bool es3_ = false;                // an OpenGL ES 3 context
    unsigned drawCalls_ = 0;
    double pixelsShaded_ = 0;
    bool countingPixels_ = false;
    DriverWarmUp warmUp_;
};

}  // namespace stage
