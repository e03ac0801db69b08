#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/base/Types.h"
#include "stage/platform/AppHandlers.h"
#include "stage/platform/PointerInput.h"

namespace stage {

class GlContext;
class GlRenderer;

// The game in a browser tab: an OpenGL ES 2 context (WebGL 1) on the page's #canvas through
// EGL, the browser's animation frames as the main loop. The canvas's drawing buffer follows its
// CSS size times the device pixel ratio, and the 1280 x 768 design space is stretched over it
// (exact fit) as in the desktop window. Touches and the left mouse button go through
// PointerInput, as the desktop's do (ids from 0, the lowest free); Escape and Backspace are the
// back key, other keys go to the app under the desktop's names ("M", "+", "Keypad -"); the page
// hidden and shown again are background and foreground.
class WebRunner {
  public:
    // Called after each frame with the time it took (ms).
    using FrameObserver = std::function<void(double workMs)>;

    WebRunner();
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Makes the context and the renderer and attaches them to the director; false (logged,
    // `why` filled) when WebGL is not available.
    bool open(std::string* why);
    // Launches the application and hands the loop to the browser; returns at once (the frames
    // run from the browser's event loop). False when the application failed to launch.
    bool run(const AppHandlers& app, FrameObserver afterFrame);

    // CSS pixels of the canvas (origin top left) to design points (origin bottom left).
    Vec2 canvasToDesign(double x, double y) const;

  private:
    static void frame(void* self);
    void updateFrameSize();
    void listen();

    AppHandlers app_;
    FrameObserver afterFrame_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    double cssW_ = 0, cssH_ = 0;
    double cssLeft_ = 0, cssTop_ = 0;  // the canvas in the viewport
    int pixelsW_ = 0, pixelsH_ = 0;
    // A mouse press within a second of a finger is the browser's copy of that touch.
    PointerInput pointers_{1000};
};

}  // namespace stage
