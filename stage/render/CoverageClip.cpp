#include "stage/render/CoverageClip.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Below this many pixels a quad is drawn whole: each piece is a draw of its own.
constexpr double kLeastPixels = 32768;
// Above this share of the quad's texels the pieces are not worth their draws.
constexpr double kWorthClipping = 0.5;
constexpr size_t kMostPieces = 256;

// One axis of the quad: pixel positions a, b of its two edges and the texel positions ta, tb
// sampled there.
struct Axis {
    double a, b, ta, tb;
    // Each pixel on one whole texel: sampled at its centre, with nothing of the texels beside.
    bool onWholeTexels() const {
        auto whole = [](double f) { return std::fabs(f - std::round(f)) < 1e-3; };
        return std::fabs(std::fabs(b - a) - std::fabs(tb - ta)) < 1e-3 && whole(a) && whole(ta);
    }
    // The first pixel whose centre samples at or past texel position t.
    int pixelAt(double t) const {
        return static_cast<int>(std::ceil(a + (t - ta) * (b - a) / (tb - ta) - 0.5));
    }
    // The pixels whose centres sample texel positions [t0, t1), as [*p0, *p1).
    void pixels(double t0, double t1, int* p0, int* p1) const {
        const int i = pixelAt(t0), j = pixelAt(t1);
        *p0 = std::min(i, j);
        *p1 = std::max(i, j);
    }
};

// The axis along x (position x, coordinate u) or y of a rectangle whose corners take two
// values on each; false when the texture coordinate does not follow the position alone.
bool axisOf(const Vertex* v, bool alongX, float scale, float size, Axis* out) {
    auto pos = [&](const Vertex& p) { return alongX ? p.x : p.y; };
    auto tex = [&](const Vertex& p) { return alongX ? p.u : p.v; };
    const float a = pos(v[0]), ta = tex(v[0]);
    float b = a, tb = ta;
    for (int i = 1; i < 4; ++i) {
        if (pos(v[i]) == a) {
            if (tex(v[i]) != ta) return false;
        } else if (b == a) {
            b = pos(v[i]), tb = tex(v[i]);
        } else if (pos(v[i]) != b || tex(v[i]) != tb) {
            return false;
        }
    }
    if (b == a || tb == ta) return false;
    *out = Axis{static_cast<double>(a) * scale, static_cast<double>(b) * scale,
                static_cast<double>(ta) * size, static_cast<double>(tb) * size};
    return true;
}

// Turned quads are kept to squares of this many pixels on the target that can show; their
// squares reach past the quad's slanted edges, so more of them are worth keeping.
constexpr int kTile = 32;
constexpr double kWorthClippingTurned = 0.8;
// More squares than this (a picture far larger than any screen) and the quad is drawn whole.
constexpr double kMostTiles = 8192;
// Pixel positions past this far from the target's corner are drawn whole (kept in an int).
constexpr double kFarthest = 1 << 24;

// A quad as a parallelogram on the target: pixel position p0 + a * e1 + b * e2 samples texel
// position (t0x + a * du, t0y + b * dv).
struct Turned {
    double p0x, p0y, e1x, e1y, e2x, e2y, t0x, t0y, du, dv;
    double det() const { return e1x * e2y - e1y * e2x; }
    double texelX(double x, double y) const {
        return t0x + du * ((x - p0x) * e2y - (y - p0y) * e2x) / det();
    }
    double texelY(double x, double y) const {
        return t0y + dv * (e1x * (y - p0y) - e1y * (x - p0x)) / det();
    }
};

// The quad's corners by texture coordinate and whether they make a parallelogram.
bool turnedOf(const Vertex* v, float sx, float sy, float tw, float th, Turned* out) {
    int cornerOf[4];
    const Vertex* corner[4] = {};
    if (!cornersByTexture(v, cornerOf, corner) || !isParallelogram(corner)) return false;
    auto px = [sx](const Vertex* c) { return static_cast<double>(c->x) * sx; };
    auto py = [sy](const Vertex* c) { return static_cast<double>(c->y) * sy; };
    const double ua = corner[0]->u, ub = corner[3]->u, va = corner[0]->v, vb = corner[3]->v;
    *out = Turned{px(corner[0]),
                  py(corner[0]),
                  px(corner[1]) - px(corner[0]),
                  py(corner[1]) - py(corner[0]),
                  px(corner[2]) - px(corner[0]),
                  py(corner[2]) - py(corner[0]),
                  ua * tw,
                  va * th,
                  (ub - ua) * tw,
                  (vb - va) * th};
    return std::fabs(out->det()) >= 1;
}

// Squares of kTile pixels over the quad, kept where the texels their pixels sample could
// show; each row's runs of them one piece.
Fit clipTurnedToCoverage(const Turned& q, const Coverage& coverage,
                         std::vector<PixelRect>* pieces) {
    const double xs[4] = {q.p0x, q.p0x + q.e1x, q.p0x + q.e2x, q.p0x + q.e1x + q.e2x};
    const double ys[4] = {q.p0y, q.p0y + q.e1y, q.p0y + q.e2y, q.p0y + q.e1y + q.e2y};
    const double fx0 = std::floor(*std::min_element(xs, xs + 4));
    const double fx1 = std::ceil(*std::max_element(xs, xs + 4));
    const double fy0 = std::floor(*std::min_element(ys, ys + 4));
    const double fy1 = std::ceil(*std::max_element(ys, ys + 4));
    if (!(std::ceil((fx1 - fx0) / kTile) * std::ceil((fy1 - fy0) / kTile) <= kMostTiles) ||
        std::fabs(fx0) > kFarthest || std::fabs(fy0) > kFarthest)
        return Fit::Whole;
    const int x0 = static_cast<int>(fx0), x1 = static_cast<int>(fx1);
    const int y0 = static_cast<int>(fy0), y1 = static_cast<int>(fy1);
    // The picture's own texels, a texel of room for the filter: past them the quad reads only
    // its edges again.
    const double lx = std::min(q.t0x, q.t0x + q.du) - 1, hx = std::max(q.t0x, q.t0x + q.du) + 1;
    const double ly = std::min(q.t0y, q.t0y + q.dv) - 1, hy = std::max(q.t0y, q.t0y + q.dv) + 1;
    pieces->clear();
    double kept = 0;
    for (int ty = y0; ty < y1; ty += kTile) {
        int runStart = -1;
        // One step past the last tile, to end the row's last run.
        for (int tx = x0; tx < x1 + kTile; tx += kTile) {
            bool shows = false;
            if (tx < x1) {
                // The texels sampled at the tile's pixel centres lie within its corners' images.
                double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
                for (const double cx : {tx + 0.5, tx + kTile - 0.5})
                    for (const double cy : {ty + 0.5, ty + kTile - 0.5}) {
                        const double u = q.texelX(cx, cy), v = q.texelY(cx, cy);
                        u0 = std::min(u0, u), u1 = std::max(u1, u);
                        v0 = std::min(v0, v), v1 = std::max(v1, v);
                    }
                u0 = std::max(u0 - 1, lx), u1 = std::min(u1 + 1, hx);
                v0 = std::max(v0 - 1, ly), v1 = std::min(v1 + 1, hy);
                shows = u0 < u1 && v0 < v1 &&
                        coverage.showsIn(
                            static_cast<int>(std::floor(u0)), static_cast<int>(std::floor(v0)),
                            static_cast<int>(std::ceil(u1)), static_cast<int>(std::ceil(v1)));
            }
            if (shows && runStart < 0) runStart = tx;
            if (!shows && runStart >= 0) {
                pieces->push_back(PixelRect{runStart, ty, tx, ty + kTile});
                kept += static_cast<double>(tx - runStart) * kTile;
                runStart = -1;
                if (pieces->size() > kMostPieces) {
                    pieces->clear();
                    return Fit::Whole;
                }
            }
        }
    }
    if (!pieces->empty() && kept <= kWorthClippingTurned * std::fabs(q.det())) return Fit::Cut;
    const Fit fit = pieces->empty() ? Fit::Nothing : Fit::Whole;
    pieces->clear();
    return fit;
}

}  // namespace

Fit clipToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                   float sx, float sy, float tw, float th, const Coverage& coverage,
                   std::vector<PixelRect>* pieces) {
    if (!coverage.known() || count != 4 || indexCount == 0 || tw <= 0 || th <= 0) return Fit::Whole;
    for (size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= 4) return Fit::Whole;
    Axis x, y;
    if (!axisOf(v, true, sx, tw, &x) || !axisOf(v, false, sy, th, &y)) {
        Turned q{};
        if (!turnedOf(v, sx, sy, tw, th, &q) || std::fabs(q.det()) < kLeastPixels)
            return Fit::Whole;
        return clipTurnedToCoverage(q, coverage, pieces);
    }
    if (std::fabs((x.b - x.a) * (y.b - y.a)) < kLeastPixels) return Fit::Whole;
    for (const double p : {x.a, x.b, y.a, y.b})
        if (!(std::fabs(p) <= kFarthest)) return Fit::Whole;
    const double fx0 = std::min(x.ta, x.tb), fx1 = std::max(x.ta, x.tb);
    const double fy0 = std::min(y.ta, y.tb), fy1 = std::max(y.ta, y.tb);
    std::vector<TexelRect> rects;
    double area = 0;
    if (!showingRects(coverage, tw, static_cast<float>(std::floor(fx0)),
                      static_cast<float>(std::floor(fy0)), static_cast<float>(std::ceil(fx1)),
                      static_cast<float>(std::ceil(fy1)), !y.onWholeTexels(), &rects, &area))
        return Fit::Whole;
    if (rects.empty()) return Fit::Nothing;
    if (rects.size() > kMostPieces || area > kWorthClipping * (fx1 - fx0) * (fy1 - fy0))
        return Fit::Whole;
    pieces->clear();
    for (const TexelRect& r : rects) {
        PixelRect p{};
        x.pixels(r.x0, r.x1, &p.x0, &p.x1);
        y.pixels(r.y0, r.y1, &p.y0, &p.y1);
        if (p.x0 < p.x1 && p.y0 < p.y1) pieces->push_back(p);
    }
    return pieces->empty() ? Fit::Nothing : Fit::Cut;
}

}  // namespace stage
