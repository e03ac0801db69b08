/*
 * Steps the director by a fixed time instead of a clock and renders offscreen on request. The
 * constructor turns drawing off, and initGraphics() creates the context and renderer when first
 * needed. pixel() and screenshot() both go through drawNow(), so they read a freshly drawn frame.
 */
#include "stage/platform/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/GlContext.h"
#include "stage/render/GlRenderer.h"

namespace stage {

HeadlessRunner::HeadlessRunner(int frameWidth, int frameHeight)
    : width_(frameWidth), height_(frameHeight) {
    Director* director = Director::getInstance();
    director->setFrameSize(static_cast<float>(width_), static_cast<float>(height_));
    director->setDrawingEnabled(false);
}

HeadlessRunner::~HeadlessRunner() {
    Director* director = Director::getInstance();
    // Clears the director's raw pointer before the renderer is freed, unless another renderer has
    // taken its place.
    if (renderer_ && director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
    renderer_.reset();
    context_.reset();
}

bool HeadlessRunner::initGraphics() {
    if (renderer_) return true;
    // A failed attempt is remembered, so later calls return false at once without retrying or
    // logging again.
    if (graphicsTried_) return false;
    graphicsTried_ = true;
    context_ = GlContext::createHeadless();
    if (!context_) {
        log("HeadlessRunner: no headless OpenGL ES 2 context; running without drawing");
        return false;
    }
    renderer_ = GlRenderer::create(width_, height_, true);
    if (!renderer_) {
        log("HeadlessRunner: the renderer could not start on %s", context_->rendererName().c_str());
        // Dropped so that context and renderer exist together or not at all; drawNow() uses
        // context_ on the strength of this.
        context_.reset();
        return false;
    }
    Director* director = Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setDrawingEnabled(drawEveryFrame_);
    return true;
}

void HeadlessRunner::setDrawEveryFrame(bool on) {
    drawEveryFrame_ = on;
    if (on) initGraphics();
    // Runs after initGraphics(), which may have failed; drawing is enabled only when there is a
    // renderer to draw with.
    Director::getInstance()->setDrawingEnabled(on && renderer_);
}

void HeadlessRunner::step(int frames) {
    Director* director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director->mainLoop(kStep);
        ++frames_;
    }
}

int HeadlessRunner::advance(double seconds) {
    // Half a second is 30 frames; 0.01 s is 0.6 of a frame and rounds up to 1, while 0.008 s is
    // 0.48 and runs none. Zero and negative times also run none.
    const int n = seconds > 0 ? static_cast<int>(std::lround(seconds / kStep)) : 0;
    step(n);
    return n;
}

bool HeadlessRunner::drawNow() {
    if (!initGraphics()) return false;
    // Another context may have become current since the last draw, so this one is selected again
    // before any GL work.
    if (context_->isHeadless()) context_->makeCurrent();
    Director* director = Director::getInstance();
    Renderer* previous = director->getRenderer();
    director->setRenderer(renderer_.get());
    director->drawScene();
    renderer_->flush();
    // Gives the director back the renderer it had; if it had none, this one stays attached.
    director->setRenderer(previous ? previous : renderer_.get());
    return true;
}

Color4B HeadlessRunner::pixel(float x, float y) {
    if (!drawNow()) return Color4B();
    // The frame stores premultiplied colour; callers compare with straight colours.
    Color4B c = renderer_->readPixel(x, y);
    // Divides the alpha back out: a stored red of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
    // Alpha 255 needs no change and alpha 0 would divide by zero. The cap at 255 covers a channel
    // stored slightly above its alpha.
    if (c.a != 0 && c.a != 255) {
        auto un = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * 255 / c.a)); };
        c = Color4B(un(c.r), un(c.g), un(c.b), c.a);
    }
    return c;
}

bool HeadlessRunner::screenshot(const std::string& path) {
    // Without graphics this returns false and no file is written.
    if (!drawNow()) return false;
    return renderer_->saveScreenshot(path);
}

}  // namespace stage
