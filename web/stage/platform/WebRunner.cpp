/*
 * Runs the engine's Director on the page's canvas through a WebGL context. open() comes first: it
 * makes the context and the renderer and gives the renderer to the Director. run() then launches
 * the application, registers the input and visibility callbacks and leaves frame() to the
 * browser's main loop. The callbacks hold the runner as a plain pointer, so it must outlive them.
 * Frames measure the canvas before drawing, and mouse and touch handlers use the latest
 * measurements to turn page positions into design coordinates.
 */
#include "web/stage/platform/WebRunner.h"

#include <EGL/egl.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"

// clang-format off
// The canvas's top left corner in the page's viewport (CSS pixels).
EM_JS(void, seaside_canvas_origin, (double* left, double* top), {
    var r = Module.canvas ? Module.canvas.getBoundingClientRect() : { left: 0, top: 0 };
    HEAPF64[left >> 3] = r.left;
    HEAPF64[top >> 3] = r.top;
});
// clang-format on

namespace stage {

namespace {

constexpr const char* kCanvas = "#canvas";

struct KeyName {
    const char* web;  // KeyboardEvent.code or .key
    const char* desktop;
};
// The desktop runner's names (SDL's) for the keys whose browser names differ.
constexpr KeyName kKeyNames[] = {{"NumpadAdd", "Keypad +"},
                                 {"NumpadSubtract", "Keypad -"},
                                 {"AudioVolumeMute", "AudioMute"},
                                 {"AudioVolumeUp", "VolumeUp"},
                                 {"AudioVolumeDown", "VolumeDown"}};

std::string desktopKeyName(const EmscriptenKeyboardEvent& e) {
    // Both fields are compared because the table mixes them: the numpad plus has the code
    // NumpadAdd, but its key is just "+".
    for (const KeyName& k : kKeyNames)
        if (std::strcmp(e.code, k.web) == 0 || std::strcmp(e.key, k.web) == 0) return k.desktop;
    std::string key = e.key;
    // Letters as SDL names them: upper case whatever the shift state.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
    return key;
}

// These keys go to the Director as "back" and do not reach the application's keyPressed handler.
bool isBackKey(const EmscriptenKeyboardEvent& e) {
    return std::strcmp(e.key, "Escape") == 0 || std::strcmp(e.key, "Backspace") == 0 ||
           std::strcmp(e.key, "BrowserBack") == 0;
}

// A WebGL 1 context without alpha (the page must not show through) on the canvas.
bool makeContext(std::string* why) {
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        *why = "no EGL display";
        return false;
    }
    const EGLint configAttribs[] = {EGL_RED_SIZE,   8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE,    8,
                                    EGL_ALPHA_SIZE, 0, EGL_DEPTH_SIZE, 0, EGL_STENCIL_SIZE, 8,
                                    EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // The call can succeed with no match at all, hence the check of the count as well.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        *why = "no EGL configuration";
        return false;
    }
    // Emscripten draws to the module's canvas, so there is no native window to pass.
    EGLSurface surface = eglCreateWindowSurface(display, config, 0, nullptr);
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, surface, surface, context)) {
        // Large enough for any 32-bit code: "0x", eight digits and the terminator take 11
        // characters.
        char code[16];
        std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
        *why = std::string("no WebGL context (EGL error ") + code + ")";
        return false;
    }
    return true;
}

}  // namespace

WebRunner::WebRunner() = default;

WebRunner::~WebRunner() {
    Director* director = Director::getInstance();
    // The Director holds a plain pointer, which must not outlast the renderer. One that somebody
    // else has set since is left in place.
    if (renderer_ && director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
}

bool WebRunner::open(std::string* why) {
    std::string reason;
    if (!makeContext(&reason)) {
        log("WebRunner: %s", reason.c_str());
        if (why) *why = reason;
        return false;
    }
    // Takes over whatever context is current, so makeContext has to succeed first.
    context_ = GlContext::adoptCurrent();
    // The size is only a start; updateFrameSize below sets the measured one.
    if (context_) renderer_ = GlRenderer::create(1280, 768, false);
    // Catches a context that could not be adopted as well as a renderer that could not be made.
    if (!renderer_) {
        if (why) *why = "the renderer could not start";
        log("WebRunner: the renderer could not start");
        return false;
    }
    Director* director = Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setDrawingEnabled(true);
    updateFrameSize();
    log("WebRunner: canvas %dx%d on %s", pixelsW_, pixelsH_, context_->rendererName().c_str());
    return true;
}

// Asked for in open() and in each frame, so a resized page, a rotated screen or a changed zoom is
// noticed without listening for events.
void WebRunner::updateFrameSize() {
    double w = 0, h = 0;
    // A canvas with no layout size, such as a hidden one, keeps its last measurements.
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 ||
        h <= 0)
        return;
    const double ratio = emscripten_get_device_pixel_ratio();
    // For example, 411.4 CSS pixels at a ratio of 2.625 are 1079.925, rounded to 1080 device
    // pixels.
    const int pw = static_cast<int>(std::lround(w * ratio));
    const int ph = static_cast<int>(std::lround(h * ratio));
    cssW_ = w;
    cssH_ = h;
    // Read before the early return below, because the canvas can move, by scrolling for instance,
    // without changing size.
    seaside_canvas_origin(&cssLeft_, &cssTop_);
    // Setting a canvas's size clears it even when the numbers are the same, so this is done only
    // on a real change.
    if (pw == pixelsW_ && ph == pixelsH_) return;
    pixelsW_ = pw;
    pixelsH_ = ph;
    emscripten_set_canvas_element_size(kCanvas, pw, ph);
    renderer_->setFrameSize(pw, ph);
    Director::getInstance()->setFrameSize(static_cast<float>(pw), static_cast<float>(ph));
}

// Takes CSS pixels from the canvas's top left corner. On a canvas 800 CSS pixels wide and 1600
// device pixels wide, x = 100 becomes 200 before the Director converts it. Without a measured size
// the values pass unscaled, which avoids dividing by zero.
Vec2 WebRunner::canvasToDesign(double x, double y) const {
    if (cssW_ <= 0 || cssH_ <= 0) return Vec2(static_cast<float>(x), static_cast<float>(y));
    return Director::getInstance()->convertToGL(
        Vec2(static_cast<float>(x * pixelsW_ / cssW_), static_cast<float>(y * pixelsH_ / cssH_)));
}

void WebRunner::listen() {
    auto mouse = [](int type, const EmscriptenMouseEvent* e, void* user) -> EM_BOOL {
        auto* self = static_cast<WebRunner*>(user);
        // Only the main button presses and releases; moves pass whatever the button field says.
        if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
        // Moves and releases are caught on the window, so their position is in the viewport and
        // the canvas corner is subtracted here.
        const Vec2 p =
            self->canvasToDesign(e->clientX - self->cssLeft_, e->clientY - self->cssTop_);
        // The browser does not mark the mouse events it makes from touches: PointerInput
        // tells them by the time since the last finger.
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
            self->pointers_.mouseDown(p, false, emscripten_get_now());
        else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
            self->pointers_.mouseMoved(p, false);
        else
            self->pointers_.mouseUp(p, false);
        // Only the press is reported as handled; moves and releases keep their usual effect on the
        // rest of the page.
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    };
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouse);
    // Moves and the release anywhere on the page, so that a drag off the canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);

    // Handled touches are not turned into mouse events by the browser as well.
    auto touch = [](int type, const EmscriptenTouchEvent* e, void* user) -> EM_BOOL {
        auto* self = static_cast<WebRunner*>(user);
        const double now = emscripten_get_now();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that are merely still down; those did not cause this
            // event.
            if (!t.isChanged) continue;
            // Touch target positions already count from the canvas, so no corner is subtracted,
            // unlike for the mouse.
            const Vec2 p = self->canvasToDesign(t.targetX, t.targetY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                self->pointers_.fingerDown(t.identifier, p, now);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                self->pointers_.fingerMoved(t.identifier, p);
            else if (type == EMSCRIPTEN_EVENT_TOUCHEND)
                self->pointers_.fingerUp(t.identifier, p, now);
            else
                self->pointers_.fingerCancelled(t.identifier, p, now);
        }
        return EM_TRUE;
    };
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touch);

    emscripten_set_keydown_callback(
        EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
        [](int, const EmscriptenKeyboardEvent* e, void* user) -> EM_BOOL {
            // A held key counts once, as one press.
            if (e->repeat) return EM_FALSE;
            if (isBackKey(*e)) {
                Director::getInstance()->dispatchBackKey();
                return EM_TRUE;  // Backspace would otherwise leave the page in some browsers
            }
            auto* self = static_cast<WebRunner*>(user);
            if (self->app_.keyPressed) self->app_.keyPressed(desktopKeyName(*e));
            return EM_FALSE;
        });

    emscripten_set_visibilitychange_callback(
        this, EM_TRUE, [](int, const EmscriptenVisibilityChangeEvent* e, void* user) -> EM_BOOL {
            auto* self = static_cast<WebRunner*>(user);
            // Either handler may be unset and is then skipped.
            if (e->hidden && self->app_.enterBackground) self->app_.enterBackground();
            if (!e->hidden && self->app_.enterForeground) self->app_.enterForeground();
            return EM_FALSE;
        });
}

bool WebRunner::run(const AppHandlers& app, FrameObserver afterFrame) {
    if (!renderer_) return false;
    // Stored as a copy, because the callbacks use the handlers long after run() has returned.
    app_ = app;
    afterFrame_ = std::move(afterFrame);
    // Launching comes before listen(), so no input reaches an application that failed to start. No
    // launch handler counts as success.
    if (app_.launch && !app_.launch()) {
        log("WebRunner: the application failed to launch");
        return false;
    }
    listen();
    // A rate of 0 ties the frames to the browser's own repaints. With EM_FALSE the call returns at
    // once, so the caller's locals are gone by the time frames run.
    emscripten_set_main_loop_arg(&WebRunner::frame, this, 0, EM_FALSE);
    return true;
}

void WebRunner::frame(void* user) {
    auto* self = static_cast<WebRunner*>(user);
    Director* director = Director::getInstance();
    const double start = emscripten_get_now();
    // Before the Director's step, so that this frame is already drawn at the new size.
    self->updateFrameSize();
    director->mainLoopRealTime();
    // The time covers measuring and the Director's step, but not the observer itself or the wait
    // between frames.
    if (self->afterFrame_) self->afterFrame_(emscripten_get_now() - start);
    // Checked after the step, so the frame in which the Director ends is still finished and
    // reported.
    if (director->isEnded()) {
        log("WebRunner: the director ended; the page stops");
        emscripten_cancel_main_loop();
    }
}

}  // namespace stage
