#include "stage/render/CoverageFit.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Above this share of the quad's area the cut is not worth its extra triangles.
constexpr float kWorthCutting = 0.75f;

bool sameColour(const Vertex& a, const Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

struct Rect4 {
    int x0, y0, x1, y1;  // texels
};

}  // namespace

Fit fitToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                  float tw, float th, const Coverage& coverage, std::vector<Vertex>* outVertices,
                  std::vector<uint16_t>* outIndices) {
    if (!coverage.known() || count != 4 || indexCount != 6 || tw <= 0 || th <= 0) return Fit::Whole;
    for (size_t i = 1; i < 4; ++i)
        if (!sameColour(v[0], v[i])) return Fit::Whole;
    // The corners by texture coordinate: bit 0 for the larger u, bit 1 for the larger v.
    const float ua = std::min({v[0].u, v[1].u, v[2].u, v[3].u});
    const float ub = std::max({v[0].u, v[1].u, v[2].u, v[3].u});
    const float va = std::min({v[0].v, v[1].v, v[2].v, v[3].v});
    const float vb = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
    if (!(ua < ub) || !(va < vb)) return Fit::Whole;
    int cornerOf[4];
    const Vertex* corner[4] = {};
    for (int i = 0; i < 4; ++i) {
        const bool right = v[i].u == ub, down = v[i].v == vb;
        if ((!right && v[i].u != ua) || (!down && v[i].v != va)) return Fit::Whole;
        cornerOf[i] = (right ? 1 : 0) + (down ? 2 : 0);
        if (corner[cornerOf[i]]) return Fit::Whole;
        corner[cornerOf[i]] = &v[i];
    }
    // Two triangles that together cover the quad once: each leaves out a corner across from
    // the one the other leaves out.
    int missing[2] = {-1, -1};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const uint16_t i = indices[t * 3 + k];
            if (i >= 4 || (seen & (1 << i))) return Fit::Whole;
            seen |= 1 << i;
        }
        for (int i = 0; i < 4; ++i)
            if (!(seen & (1 << i))) missing[t] = cornerOf[i];
    }
    if ((missing[0] ^ missing[1]) != 3) return Fit::Whole;
    // Whole texels at the corners; positions follow them affinely (a parallelogram).
    const float fx0 = ua * tw, fx1 = ub * tw, fy0 = va * th, fy1 = vb * th;
    const int tx0 = static_cast<int>(std::lround(fx0)), tx1 = static_cast<int>(std::lround(fx1));
    const int ty0 = static_cast<int>(std::lround(fy0)), ty1 = static_cast<int>(std::lround(fy1));
    if (std::fabs(fx0 - tx0) > 1e-3f || std::fabs(fx1 - tx1) > 1e-3f ||
        std::fabs(fy0 - ty0) > 1e-3f || std::fabs(fy1 - ty1) > 1e-3f)
        return Fit::Whole;
    const float px = corner[0]->x, py = corner[0]->y;
    const float ux = corner[1]->x - px, uy = corner[1]->y - py;
    const float vx = corner[2]->x - px, vy = corner[2]->y - py;
    const float extent = std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy);
    if (std::fabs(px + ux + vx - corner[3]->x) > 1e-4f * (extent + 1) ||
        std::fabs(py + uy + vy - corner[3]->y) > 1e-4f * (extent + 1))
        return Fit::Whole;

    // The bands' spans inside the quad, one rectangle for each run of equal spans; a texel of
    // room on either side.
    Rect4 rects[64];
    size_t n = 0;
    long area = 0;
    const auto& bands = coverage.bands();
    const int rows = Coverage::kBandRows;
    for (int b = std::max(0, ty0 / rows); b < static_cast<int>(bands.size()) && b * rows < ty1;
         ++b) {
        const Coverage::Span& s = bands[static_cast<size_t>(b)];
        if (s.x0 >= s.x1) continue;
        const int x0 = std::max(tx0, s.x0 - 1), x1 = std::min(tx1, s.x1 + 1);
        const int y0 = std::max(ty0, b * rows), y1 = std::min(ty1, (b + 1) * rows);
        if (x0 >= x1 || y0 >= y1) continue;
        if (n > 0 && rects[n - 1].x0 == x0 && rects[n - 1].x1 == x1 && rects[n - 1].y1 == y0) {
            rects[n - 1].y1 = y1;
        } else {
            if (n == sizeof rects / sizeof rects[0]) return Fit::Whole;
            rects[n++] = Rect4{x0, y0, x1, y1};
        }
        area += static_cast<long>(x1 - x0) * (y1 - y0);
    }
    if (n == 0) return Fit::Nothing;
    if (static_cast<float>(area) > kWorthCutting * static_cast<float>(tx1 - tx0) * (ty1 - ty0))
        return Fit::Whole;

    outVertices->clear();
    outIndices->clear();
    const float sx = 1.f / static_cast<float>(tx1 - tx0), sy = 1.f / static_cast<float>(ty1 - ty0);
    for (size_t r = 0; r < n; ++r) {
        const auto base = static_cast<uint16_t>(outVertices->size());
        const int xs[2] = {rects[r].x0, rects[r].x1}, ys[2] = {rects[r].y0, rects[r].y1};
        for (int k = 0; k < 4; ++k) {
            const int tx = xs[k & 1], ty = ys[k >> 1];
            const float fu = static_cast<float>(tx - tx0) * sx,
                        fv = static_cast<float>(ty - ty0) * sy;
            Vertex out = v[0];
            out.x = px + fu * ux + fv * vx;
            out.y = py + fu * uy + fv * vy;
            out.u = static_cast<float>(tx) / tw;
            out.v = static_cast<float>(ty) / th;
            outVertices->push_back(out);
        }
        for (uint16_t k : {0, 1, 2, 1, 3, 2})
            outIndices->push_back(static_cast<uint16_t>(base + k));
    }
    return Fit::Cut;
}

}  // namespace stage
