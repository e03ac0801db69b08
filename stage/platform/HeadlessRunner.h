#pragma once

#include <memory>
#include <string>

#include "stage/base/Types.h"

namespace stage {

class GlContext;
class GlRenderer;

// Runs the director without a window: fixed 1/60-s steps, graphics on EGL surfaceless (no
// display needed), made only when first asked for. Nothing is drawn per frame unless
// setDrawEveryFrame(true); pixels and screenshots draw the running scene once, on demand.
class HeadlessRunner {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit HeadlessRunner(int frameWidth = 1280, int frameHeight = 768);
    // Detaches the renderer from the director.
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Makes the context and renderer (once) and attaches them to the director with drawing
    // off; false (logged once) when no ES 2 context can be made.
    bool initGraphics();
    bool hasGraphics() const { return renderer_ != nullptr; }
    GlRenderer* renderer() { return renderer_.get(); }

    // Draw in each step (needs graphics).
    void setDrawEveryFrame(bool on);

    // n frames of kStep.
    void step(int frames = 1);
    // Frames for `seconds`, rounded to the nearest whole frame; returns the count run.
    int advance(double seconds);
    unsigned long framesRun() const { return frames_; }

    // Draws the running scene (and the notification node) once; time does not move.
    bool drawNow();
    // Straight-alpha pixel at a design point; transparent black without graphics.
    Color4B pixel(float x, float y);
    // Draws and saves the frame as PNG.
    bool screenshot(const std::string& path);

  private:
    int width_;
    int height_;
    bool drawEveryFrame_ = false;
    bool graphicsTried_ = false;
    unsigned long frames_ = 0;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace stage
