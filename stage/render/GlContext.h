#pragma once

#include <memory>
#include <string>

namespace stage {

// The OpenGL ES 2 context the renderer draws with. Either a headless context on EGL surfaceless
// (no display needed; the renderer draws into a framebuffer that stands in for the screen), or a
// context someone else made current (the SDL window), adopted as it is.
class GlContext {
  public:
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // nullptr (with a log line) when EGL or an ES 2 context is not available.
    static std::unique_ptr<GlContext> createHeadless();
    // Wraps the context current on this thread; nullptr when none is current.
    static std::unique_ptr<GlContext> adoptCurrent();

    bool isHeadless() const { return headless_; }
    // Makes this context current again (headless only; an adopted one belongs to its owner).
    bool makeCurrent();
    std::string rendererName() const;

    // Changes each time a context is created: GL objects made under an older generation are dead.
    unsigned generation() const { return generation_; }
    static unsigned currentGeneration();
    // Generation of the context alive now, 0 when there is none.
    static unsigned liveGeneration();

    // The largest texture width and height: read from the context when one is made, and
    // kDefaultMaxTextureSize while none is up. Safe to call from any thread.
    static int maxTextureSize();
    static constexpr int kDefaultMaxTextureSize = 4096;

  private:
    GlContext() = default;
    static void readLimits();

    bool headless_ = false;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned generation_ = 0;
};

}  // namespace stage
