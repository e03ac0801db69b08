/*
 * Opens an SDL window with a GL context, attaches a renderer to the director and then drives both
 * frame by frame. open has to succeed before run, whose loop drains the SDL events through handle,
 * lets the director advance, swaps the buffers and sleeps off the rest of the interval. The window
 * size stored by updateFrameSize is what windowToDesign uses to turn mouse positions into design
 * points. The destructor takes things down in reverse, the window last.
 */
#include "stage/platform/DesktopRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"

namespace stage {

// Variables that are set but empty count as missing. Only the environment is read, so a DISPLAY
// that names a dead server still passes here; open finds that out through onAScreen.
bool DesktopRunner::displayConfigured(std::string* why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) return true;
    // SDL's offscreen driver draws to no screen at all (benchmarks and checks of start-up).
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") return true;
    if (why) *why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
}

// Whether SDL's video driver shows its windows somewhere: any but the screenless ones, which
// count only when asked for by name.
bool DesktopRunner::onAScreen() {
    // SDL returns null until its video subsystem is up, so open calls this after the init.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    // Running on "dummy" with SDL_VIDEODRIVER=dummy is accepted; ending up on "offscreen" with the
    // variable unset is not.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

DesktopRunner::DesktopRunner() = default;

DesktopRunner::~DesktopRunner() {
    Director* director = Director::getInstance();
    // Detaches only its own renderer; the director may hold another by now.
    if (renderer_ && director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
    // Renderer and context wrapper go while the GL context still exists, so whatever they release
    // in GL has a context to be released in.
    renderer_.reset();
    context_.reset();
    // SDL's video subsystem stays up until the process ends: quitting it unloads the GL
    // driver, and its own leftovers would then show up in leak checks without a name.
    if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    if (window_) SDL_DestroyWindow(window_);
}

// When a later step fails, what was already created stays in the members and the destructor frees
// it.
bool DesktopRunner::open(const Options& options, std::string* why) {
    options_ = options;
    // Logs, fills `why` and yields false, so each failing step is a single return.
    auto fail = [&](const std::string& what) {
        std::string text = what + ": " + SDL_GetError();
        log("DesktopRunner: %s", text.c_str());
        if (why) *why = text;
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("SDL video init failed");
    if (!onAScreen()) {
        // DISPLAY names a server that does not answer: SDL then falls back to a driver that
        // shows nothing, and the game would run unseen until killed.
        const char* x11 = std::getenv("DISPLAY");
        // Built before the subsystem is quit below, since SDL can name its driver only while video
        // is up.
        const std::string text = std::string("no display: DISPLAY=") + (x11 ? x11 : "") +
                                 " is set but no X server answers there (SDL chose its \"" +
                                 SDL_GetCurrentVideoDriver() + "\" driver)";
        log("DesktopRunner: %s", text.c_str());
        if (why) *why = text;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // These must precede the window's creation, as SDL chooses the window's pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Stops SDL from making mouse events out of touches, which would report each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) return fail("cannot open a window");
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) return fail("cannot create an OpenGL ES 2 context");
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(glContext_));
    SDL_GL_SetSwapInterval(1);  // vsync where offered; the loop also paces itself
    // Takes no handle, so the context it adopts has to be current by now.
    context_ = GlContext::adoptCurrent();
    if (!context_) return fail("the OpenGL ES context is not usable");
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_ = GlRenderer::create(w, h, false);
    if (!renderer_) return fail("the renderer could not start");
    log("DesktopRunner: window %dx%d on %s", w, h, context_->rendererName().c_str());
    Director* director = Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setDrawingEnabled(true);
    // Comes after renderer_ is set, which it uses, and gives the mouse mapping its size before the
    // first event.
    updateFrameSize();
    return true;
}

// Keeps two sizes apart: window units, in which SDL reports the mouse, and drawable pixels, which
// the renderer and the director get. SDL allows them to differ. Needs window_ and renderer_.
void DesktopRunner::updateFrameSize() {
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->setFrameSize(w, h);
    Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// In a 640 x 384 window over the 1280 x 768 design, the mouse at (320, 96) becomes (640, 576). A
// size of 0 falls back to the design size, which gives scale 1 and avoids dividing by zero.
Vec2 DesktopRunner::windowToDesign(float x, float y) const {
    const Size& design = Director::getInstance()->getWinSize();
    const float w = windowW_ > 0 ? static_cast<float>(windowW_) : design.width;
    const float h = windowH_ > 0 ? static_cast<float>(windowH_) : design.height;
    return Vec2(x * design.width / w, design.height - y * design.height / h);
}

void DesktopRunner::handle(const SDL_Event& e, const AppHandlers& app, bool* quit) {
    Director* director = Director::getInstance();
    const Size& design = director->getWinSize();
    switch (e.type) {
        case SDL_QUIT:
            *quit = true;
            break;
        // inBackground_ makes the two handlers alternate: a second loss in a row, or a gain with
        // no loss before it, calls nothing.
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateFrameSize();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !inBackground_) {
                inBackground_ = true;
                if (app.enterBackground) app.enterBackground();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && inBackground_) {
                inBackground_ = false;
                if (app.enterForeground) app.enterForeground();
            }
            break;
        case SDL_KEYDOWN:
            // A held key counts once, so holding Escape does not go back several times.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                director->dispatchBackKey();
            else if (app.keyPressed)
                app.keyPressed(SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointers_.mouseDown(windowToDesign(e.button.x, e.button.y),
                                    e.button.which == SDL_TOUCH_MOUSEID, e.button.timestamp);
            break;
        // Sent on whether or not the button is held; PointerInput drops moves while the mouse is
        // not down.
        case SDL_MOUSEMOTION:
            pointers_.mouseMoved(windowToDesign(e.motion.x, e.motion.y),
                                 e.motion.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointers_.mouseUp(windowToDesign(e.button.x, e.button.y),
                                  e.button.which == SDL_TOUCH_MOUSEID);
            break;
        // A finger at (0.25, 0.25) lands on (320, 576) in the 1280 x 768 design; the window size
        // plays no part.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised to the window (0..1, y down).
            const Vec2 p(e.tfinger.x * design.width, (1.0f - e.tfinger.y) * design.height);
            const auto finger = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                pointers_.fingerDown(finger, p, e.tfinger.timestamp);
            else if (e.type == SDL_FINGERMOTION)
                pointers_.fingerMoved(finger, p);
            else
                pointers_.fingerUp(finger, p, e.tfinger.timestamp);
            break;
        }
        default:
            break;
    }
}

// Returns 1 without a window or when launch reports failure, otherwise 0. An unset launch handler
// counts as success.
int DesktopRunner::run(const AppHandlers& app) {
    if (!window_) return 1;
    if (app.launch && !app.launch()) {
        log("DesktopRunner: the application failed to launch");
        return 1;
    }
    Director* director = Director::getInstance();
    using Clock = std::chrono::steady_clock;
    unsigned long frames = 0;
    bool quit = false;
    while (!quit && !director->isEnded()) {
        // Taken before the events are handled, so their time counts towards the frame.
        const Clock::time_point start = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e, app, &quit);
        // Leaves at once, without drawing another frame.
        if (quit) break;
        director->mainLoopRealTime();
        ++frames;
        // With maxFrames 3 the third frame is still drawn, saved if asked and shown before the
        // loop ends; with 0 this stays false.
        const bool last = options_.maxFrames && frames >= options_.maxFrames;
        // Read the frame before the swap leaves the back buffer undefined.
        if (last && !options_.screenshotPath.empty()) saveFrame(options_.screenshotPath);
        SDL_GL_SwapWindow(window_);
        if (frames == 1 && options_.firstFramePresented) options_.firstFramePresented();
        if (last) break;
        // Sleeps only for what is left: at 1/60 s, a frame that took 10 ms sleeps about 6.7 ms.
        // Time spent waiting for vsync in the swap is already included, so the two do not add up.
        // The interval is read anew each frame, so a change takes effect at once.
        const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
        const auto spent = Clock::now() - start;
        if (spent < interval) std::this_thread::sleep_for(interval - spent);
    }
    if (director->isEnded()) log("DesktopRunner: the director ended; closing the window");
    return 0;
}

// False until open has made a renderer.
bool DesktopRunner::saveFrame(const std::string& path) {
    if (!renderer_) return false;
    return renderer_->saveScreenshot(path);
}

}  // namespace stage
