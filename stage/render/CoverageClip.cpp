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

}  // namespace

Fit clipToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                   float sx, float sy, float tw, float th, const Coverage& coverage,
                   std::vector<PixelRect>* pieces) {
    if (!coverage.known() || count != 4 || indexCount == 0 || tw <= 0 || th <= 0) return Fit::Whole;
    for (size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= 4) return Fit::Whole;
    Axis x, y;
    if (!axisOf(v, true, sx, tw, &x) || !axisOf(v, false, sy, th, &y)) return Fit::Whole;
    if (std::fabs((x.b - x.a) * (y.b - y.a)) < kLeastPixels) return Fit::Whole;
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
