/*
 * Draws the part of a sprite's picture that the percentage uncovers, as triangles built by hand.
 * draw() takes the sprite's corner vertices, builds a bar or a fan of points in the unit square,
 * then turns each point into a place in this node and a texture coordinate by the same fractions.
 * The setters only store values, so a change shows at the next draw. The content size is copied in
 * setSprite(), so a later change of the sprite's size does not reach this node by itself.
 */
#include "stage/sprite/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/base/Log.h"
#include "stage/render/Renderer.h"

namespace stage {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where the ray from `m` in direction `d` leaves the unit square.
Vec2 exitPoint(const Vec2& m, const Vec2& d) {
    // Each axis the ray moves along gives the distance to one edge, and the nearest edge wins. The
    // 1e-6 limits keep an almost zero component from being divided by. From (0.5, 0.5) towards (1,
    // 0), t is 0.5 and the exit is (1, 0.5).
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    return m + d * t;
}

// Clockwise angle from twelve o'clock of `p` seen from `m`, in [0, 2pi).
float clockAngle(const Vec2& m, const Vec2& p) {
    // x goes first into atan2 so that zero points up and angles grow clockwise: straight right
    // gives pi/2, straight left gives -pi/2, which becomes 3pi/2.
    float a = std::atan2(p.x - m.x, p.y - m.y);
    return a < 0 ? a + 2 * kPi : a;
}

}  // namespace

Ptr<ProgressTimer> ProgressTimer::create(const Ptr<Sprite>& sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite given");
        return nullptr;
    }
    auto timer = std::make_shared<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    anchor_ = Vec2(0.5f, 0.5f);
}

void ProgressTimer::setSprite(const Ptr<Sprite>& sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& m) {
    midpoint_ = Vec2(std::clamp(m.x, 0.f, 1.f), std::clamp(m.y, 0.f, 1.f));
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
    Vertex quad[4];  // BL, BR, TL, TR of the whole picture
    sprite_->quadVertices(quad);
    const Size size = getContentSize();
    const Color3B own = getDisplayedColor();
    const unsigned alpha = getDisplayedOpacity();

    // Unit-square points become vertices interpolated over the picture.
    std::vector<Vec2> points;
    std::vector<uint16_t> indices;
    const float alphaPart = percentage_ / 100.f;
    if (type_ == Type::Bar) {
        // Half the visible size on each axis. At 25 percent a rate of 1 gives 0.125, while a rate
        // of 0 gives 0.5, the full axis.
        const Vec2 offset((1 - changeRate_.x + alphaPart * changeRate_.x) * 0.5f,
                          (1 - changeRate_.y + alphaPart * changeRate_.y) * 0.5f);
        Vec2 lo = midpoint_ - offset, hi = midpoint_ + offset;
        // A bar that crosses an edge slides back with its length kept. With midpoint 0 at 25
        // percent, -0.125..0.125 becomes 0..0.25, so the bar grows from that edge.
        if (lo.x < 0) hi.x -= lo.x, lo.x = 0;
        if (hi.x > 1) lo.x -= hi.x - 1, hi.x = 1;
        if (lo.y < 0) hi.y -= lo.y, lo.y = 0;
        if (hi.y > 1) lo.y -= hi.y - 1, hi.y = 1;
        points = {lo, Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), hi};
        indices = {0, 1, 2, 1, 3, 2};
    } else {
        // Sweep in a mirrored square when reversed, so one clockwise routine serves both.
        const bool mirror = reverse_;
        const Vec2 m(mirror ? 1 - midpoint_.x : midpoint_.x, midpoint_.y);
        const float sweep = 2 * kPi * alphaPart;
        // The fan's hub is index 0, followed by the start point above it, the corners passed and
        // the exit point. At 50 percent around the centre that makes five points and three
        // triangles.
        points.push_back(m);
        points.push_back(Vec2(m.x, 1));
        const Vec2 corners[4] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
        std::vector<std::pair<float, Vec2>> passed;
        for (const Vec2& c : corners) {
            // A corner at angle 0 is straight above the hub or on it, so it would add no area.
            const float a = clockAngle(m, c);
            if (a > 0 && a < sweep) passed.emplace_back(a, c);
        }
        std::sort(passed.begin(), passed.end(),
                  [](const auto& l, const auto& r) { return l.first < r.first; });
        for (const auto& p : passed) points.push_back(p.second);
        points.push_back(exitPoint(m, Vec2(std::sin(sweep), std::cos(sweep))));
        if (mirror)
            for (Vec2& p : points) p.x = 1 - p.x;
        for (size_t i = 2; i < points.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<uint16_t>(i - 1));
            indices.push_back(static_cast<uint16_t>(i));
        }
    }

    std::vector<Vertex> verts;
    verts.reserve(points.size());
    for (const Vec2& p : points) {
        Vertex v;
        const Vec2 w = world.apply(Vec2(p.x * size.width, p.y * size.height));
        v.x = w.x;
        v.y = w.y;
        // Reading u and v from the sprite's own corners carries its flips and sheet rectangle
        // over.
        v.u = quad[0].u + (quad[1].u - quad[0].u) * p.x;
        v.v = quad[0].v + (quad[2].v - quad[0].v) * p.y;
        // The sprite's tint times this node's: 128 and 128 give 64. One corner is enough, as
        // quadVertices() gives all four the same colour.
        v.r = static_cast<uint8_t>(quad[0].r * own.r / 255);
        v.g = static_cast<uint8_t>(quad[0].g * own.g / 255);
        v.b = static_cast<uint8_t>(quad[0].b * own.b / 255);
        v.a = static_cast<uint8_t>(quad[0].a * alpha / 255);
        verts.push_back(v);
    }
    renderer.drawTriangles(sprite_->getTexture().get(), verts.data(), verts.size(), indices.data(),
                           indices.size(), sprite_->getBlendMode());
}

}  // namespace stage
