/*
 * Makes a headless ES 2 context through EGL, or wraps one that is already current, and keeps the
 * process-wide facts other code asks about: which generation of context is alive and how large a
 * texture may be. Both ways in end alike: a new generation number, then the limits read from the
 * current context. The destructor withdraws those facts, and destroys only a context made here.
 */
#include "stage/render/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <atomic>

#include "stage/base/BigBlocks.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

// Counts the contexts made and only goes up, so a later context does not repeat an earlier number.
unsigned g_generation = 0;
// Drops back to 0 when the newest context goes, while g_generation keeps its value.
unsigned g_liveGeneration = 0;
std::atomic<int> g_maxTextureSize{GlContext::kDefaultMaxTextureSize};

}  // namespace

unsigned GlContext::currentGeneration() {
    return g_generation;
}
unsigned GlContext::liveGeneration() {
    return g_liveGeneration;
}

int GlContext::maxTextureSize() {
    return g_maxTextureSize.load(std::memory_order_relaxed);
}

void GlContext::readLimits() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    // A driver that reports nothing leaves `most` at 0, and the default stands in.
    g_maxTextureSize.store(most > 0 ? most : kDefaultMaxTextureSize, std::memory_order_relaxed);
}

std::unique_ptr<GlContext> GlContext::createHeadless() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        log("GlContext: eglGetPlatformDisplayEXT is missing");
        return nullptr;
    }
    // The native display is a pointer here; EGL_DEFAULT_DISPLAY is an integer on some platforms.
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log("GlContext: no surfaceless EGL display (error 0x%x)", eglGetError());
        return nullptr;
    }
    auto ctx = std::unique_ptr<GlContext>(new GlContext());
    ctx->headless_ = true;
    ctx->display_ = display;
    eglBindAPI(EGL_OPENGL_ES_API);

    const EGLint attrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Surfaceless drawing needs no config; fall back to any ES 2 config where that is refused.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attrs);
    if (context == EGL_NO_CONTEXT) {
        const EGLint want[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint n = 0;
        if (eglChooseConfig(display, want, &config, 1, &n) && n > 0)
            context = eglCreateContext(display, config, EGL_NO_CONTEXT, attrs);
    }
    if (context == EGL_NO_CONTEXT) {
        log("GlContext: cannot create an OpenGL ES 2 context (error 0x%x)", eglGetError());
        return nullptr;
    }
    // Stored before makeCurrent(), which reads it; if that fails, the destructor finds the context
    // here and destroys it.
    ctx->context_ = context;
    if (!ctx->makeCurrent()) return nullptr;
    // The limits can only be read once the context is current, hence this order.
    ctx->generation_ = g_liveGeneration = ++g_generation;
    readLimits();
    mapBigBlocksApart();  // from here on pictures are decoded and uploaded
    return ctx;
}

std::unique_ptr<GlContext> GlContext::adoptCurrent() {
    // eglGetCurrentContext() knows only contexts made through EGL; a version string shows that one
    // from another API is current.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT && !glGetString(GL_VERSION)) {
        log("GlContext: no current OpenGL ES context to adopt");
        return nullptr;
    }
    auto ctx = std::unique_ptr<GlContext>(new GlContext());
    ctx->generation_ = g_liveGeneration = ++g_generation;
    readLimits();
    mapBigBlocksApart();  // from here on pictures are decoded and uploaded
    return ctx;
}

bool GlContext::makeCurrent() {
    if (!headless_) return true;
    if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                        static_cast<EGLContext>(context_))) {
        log("GlContext: eglMakeCurrent failed (error 0x%x)", eglGetError());
        return false;
    }
    return true;
}

std::string GlContext::rendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

GlContext::~GlContext() {
    // Only the newest context clears the shared facts: with generations 1 and 2 made, destroying 1
    // leaves 2 alive and its limit in place.
    if (generation_ == g_liveGeneration) {
        g_liveGeneration = 0;
        g_maxTextureSize.store(kDefaultMaxTextureSize, std::memory_order_relaxed);
    }
    if (!headless_) return;
    auto display = static_cast<EGLDisplay>(display_);
    if (context_) {
        // EGL puts off destroying a context while it is current, so it is released first.
        if (eglGetCurrentContext() == static_cast<EGLContext>(context_))
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
    // The display stays initialised for the process: every headless context shares it, and
    // terminating it unloads Mesa's driver, which the next context would have to reload.
}

}  // namespace stage
