#pragma once

#include <memory>
#include <string>

#include "stage/base/Types.h"
#include "stage/platform/AppHandlers.h"
#include "stage/platform/PointerInput.h"

union SDL_Event;
struct SDL_Window;

namespace stage {

class GlContext;
class GlRenderer;

// A resizable SDL2 window with an OpenGL ES 2 context. The 1280 x 768 design space is stretched
// onto the whole window (exact fit). Mouse and fingers become touches in design points (y up)
// through PointerInput, Escape / Backspace / AC Back the back key, focus lost / gained the
// background / foreground handlers. The main loop runs in real time at the director's animation
// interval.
class DesktopRunner {
  public:
    struct Options {
        std::string title = "Seaside Words";
        int width = 1280;
        int height = 768;
        // Stop after this many frames (0: until the window closes or the director ends).
        unsigned long maxFrames = 0;
        // Save the window's last frame as PNG before closing ("" = no).
        std::string screenshotPath;
        // Called once, right after the first frame was handed to the screen.
        std::function<void()> firstFramePresented;
    };

    // Whether a window can be opened here; `why` says why not. Cheap: checks the environment.
    static bool displayConfigured(std::string* why);

    DesktopRunner();
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window and the renderer; false (logged, `why` filled) when SDL video, the
    // window or the GL context fails.
    bool open(const Options& options, std::string* why);
    // Launches the application and runs until the window closes, the director ends or
    // maxFrames; returns the process exit code.
    int run(const AppHandlers& app);

    // Window pixels (origin top left) to design points (origin bottom left).
    Vec2 windowToDesign(float x, float y) const;
    bool saveFrame(const std::string& path);
    // One event as the loop handles it; tests feed events here without opening a window (the
    // window is then taken as 1280 x 768).
    void handle(const SDL_Event& event, const AppHandlers& app, bool* quit);

  private:
    static bool onAScreen();
    void updateFrameSize();

    Options options_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    int windowW_ = 0, windowH_ = 0;
    bool inBackground_ = false;
    PointerInput pointers_;  // SDL marks a touch screen's own mouse events exactly
};

}  // namespace stage
