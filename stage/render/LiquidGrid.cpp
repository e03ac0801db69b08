/*
 * Draws a node off screen, then shows the picture on a warped triangle mesh. The constructor
 * builds the mesh indices once, and setWave stores the wave state that vertex turns into
 * positions. beforeDraw redirects drawing into the capture; afterDraw must follow it to restore
 * the target and draw the mesh. capturing_ carries from one to the other whether a target was
 * pushed.
 */
#include "stage/render/LiquidGrid.h"

#include <algorithm>
#include <cmath>

#include "stage/render/Renderer.h"

namespace stage {

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

LiquidGrid::LiquidGrid(int columns, int rows, const Size& designSize)
    : columns_(std::clamp(columns, 1, 200)), rows_(std::clamp(rows, 1, 200)), design_(designSize) {
    const int stride = columns_ + 1;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            // With 3 columns the stride is 4, so cell (1, 2) has corners 9, 10, 13 and 14. The
            // clamp to 200 gives at most 201 * 201 = 40401 vertices, which fits uint16_t.
            const auto a = static_cast<uint16_t>(j * stride + i);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + stride);
            const auto d = static_cast<uint16_t>(c + 1);
            indices_.insert(indices_.end(), {a, b, c, b, d, c});
        }
}

void LiquidGrid::setWave(float t, unsigned waves, float amplitude) {
    t_ = t;
    waves_ = waves;
    amplitude_ = amplitude;
}

Vec2 LiquidGrid::vertex(int i, int j) const {
    Vec2 v(design_.width * static_cast<float>(i) / static_cast<float>(columns_),
           design_.height * static_cast<float>(j) / static_cast<float>(rows_));
    if (i == 0 || j == 0 || i == columns_ || j == rows_) return v;  // the rim stays put
    // A whole number of waves brings the phase back to its start at t = 1. At t = 0 inner vertices
    // are already displaced: x = 100 with amplitude 10 moves by sin(1) * 10, about 8.4.
    const float phase = t_ * kPi * static_cast<float>(waves_) * 2;
    return Vec2(v.x + std::sin(phase + v.x * .01f) * amplitude_,
                v.y + std::sin(phase + v.y * .01f) * amplitude_);
}

void LiquidGrid::beforeDraw(Renderer& renderer, Node&, const AffineTransform&) {
    const int w = std::max(1, static_cast<int>(design_.width));
    const int h = std::max(1, static_cast<int>(design_.height));
    if (!capture_ || capture_->width() != w || capture_->height() != h)
        capture_ = Framebuffer::create(w, h);
    // Without a capture nothing is pushed, so afterDraw must not pop.
    capturing_ = capture_ != nullptr;
    if (!capturing_) return;
    renderer.pushTarget(capture_.get());
    renderer.clear(Color4F(0, 0, 0, 0));
}

void LiquidGrid::afterDraw(Renderer& renderer, Node&, const AffineTransform&) {
    if (!capturing_) return;
    capturing_ = false;
    // Popped before the mesh is drawn, or the capture would be drawn into itself.
    renderer.popTarget();
    std::vector<Vertex> verts;
    verts.reserve(static_cast<size_t>((columns_ + 1) * (rows_ + 1)));
    for (int j = 0; j <= rows_; ++j)
        for (int i = 0; i <= columns_; ++i) {
            const Vec2 p = vertex(i, j);
            Vertex v;
            v.x = p.x;
            v.y = p.y;
            // The capture is stored bottom-up, so texture rows follow design y.
            v.u = static_cast<float>(i) / static_cast<float>(columns_);
            v.v = static_cast<float>(j) / static_cast<float>(rows_);
            verts.push_back(v);
        }
    renderer.drawTriangles(capture_->texture().get(), verts.data(), verts.size(), indices_.data(),
                           indices_.size(), BlendMode::Normal);
}

}  // namespace stage
