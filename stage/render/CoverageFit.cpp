#include "stage/render/CoverageFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stage {

namespace {

// Above this share of the quad's area the cut is not worth its extra triangles.
constexpr float kWorthCutting = 0.75f;

bool sameColour(const Vertex& a, const Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// More rectangles than this and the quad is drawn whole.
constexpr size_t kMostRects = 1024;

}  // namespace

bool showingRects(const Coverage& coverage, float tw, float fx0, float fy0, float fx1, float fy1,
                  bool filtered, std::vector<TexelRect>* rects, double* area) {
    // Per band, the runs of cells that show inside the rectangle, each kept within the band's
    // span and a texel of room on either side; one rectangle for each run, grown down over the
    // runs of the bands below that match it. Filtered, a band also takes the cells and span of
    // the bands beside it: the texels across its top and bottom edges are read too.
    rects->clear();
    *area = 0;
    std::vector<size_t> above, here;  // rectangles that reach the band's top, and its bottom
    const auto& bands = coverage.bands();
    const int rows = Coverage::kBandRows, cols = Coverage::kCellColumns;
    const int last = static_cast<int>(bands.size()) - 1;
    const int cells = (static_cast<int>(std::ceil(tw)) + cols - 1) / cols;
    const int reach = filtered ? 1 : 0;
    for (int b = std::max(0, static_cast<int>(fy0) / rows); b <= last && b * rows < fy1; ++b) {
        const int n0 = std::max(0, b - reach), n1 = std::min(last, b + reach);
        int s0 = 0, s1 = 0;
        for (int n = n0; n <= n1; ++n) {
            const Coverage::Span& span = bands[static_cast<size_t>(n)];
            if (span.x0 == span.x1) continue;
            s0 = s0 == s1 ? span.x0 : std::min<int>(s0, span.x0);
            s1 = std::max<int>(s1, span.x1);
        }
        auto shows = [&](int cell) {
            for (int n = n0; n <= n1; ++n)
                if (coverage.cellShows(static_cast<size_t>(n), cell)) return true;
            return false;
        };
        here.clear();
        const float y0 = std::max(fy0, static_cast<float>(b * rows));
        const float y1 = std::min(fy1, static_cast<float>((b + 1) * rows));
        for (int c = std::max(0, s0 - 1) / cols;
             s0 < s1 && y0 < y1 && c < cells && c * cols <= s1;) {
            if (!shows(c)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < cells && shows(end)) ++end;
            const float x0 = std::max({fx0, static_cast<float>(c * cols - 1), s0 - 1.f});
            const float x1 = std::min({fx1, static_cast<float>(end * cols + 1), s1 + 1.f});
            c = end;
            if (x0 >= x1) continue;
            *area += static_cast<double>(x1 - x0) * (y1 - y0);
            const auto same = std::find_if(above.begin(), above.end(), [&](size_t r) {
                const TexelRect& a = (*rects)[r];
                return a.x0 == x0 && a.x1 == x1 && a.y1 == y0;
            });
            if (same != above.end()) {
                (*rects)[*same].y1 = y1;
                here.push_back(*same);
                continue;
            }
            if (rects->size() == kMostRects) return false;
            here.push_back(rects->size());
            rects->push_back(TexelRect{x0, y0, x1, y1});
        }
        above.swap(here);
    }
    return true;
}

bool cornersByTexture(const Vertex* v, int cornerOf[4], const Vertex* corner[4]) {
    const float ua = std::min({v[0].u, v[1].u, v[2].u, v[3].u});
    const float ub = std::max({v[0].u, v[1].u, v[2].u, v[3].u});
    const float va = std::min({v[0].v, v[1].v, v[2].v, v[3].v});
    const float vb = std::max({v[0].v, v[1].v, v[2].v, v[3].v});
    if (!(ua < ub) || !(va < vb)) return false;
    for (int i = 0; i < 4; ++i) corner[i] = nullptr;
    for (int i = 0; i < 4; ++i) {
        const bool right = v[i].u == ub, down = v[i].v == vb;
        if ((!right && v[i].u != ua) || (!down && v[i].v != va)) return false;
        cornerOf[i] = (right ? 1 : 0) + (down ? 2 : 0);
        if (corner[cornerOf[i]]) return false;
        corner[cornerOf[i]] = &v[i];
    }
    return true;
}

bool isParallelogram(const Vertex* const corner[4]) {
    const float px = corner[0]->x, py = corner[0]->y;
    const float ux = corner[1]->x - px, uy = corner[1]->y - py;
    const float vx = corner[2]->x - px, vy = corner[2]->y - py;
    const float extent = std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy);
    return std::fabs(px + ux + vx - corner[3]->x) <= 1e-4f * (extent + 1) &&
           std::fabs(py + uy + vy - corner[3]->y) <= 1e-4f * (extent + 1);
}

Fit fitToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                  float tw, float th, const Coverage& coverage, std::vector<Vertex>* outVertices,
                  std::vector<uint16_t>* outIndices) {
    if (!coverage.known() || count != 4 || indexCount != 6 || tw <= 0 || th <= 0) return Fit::Whole;
    for (size_t i = 1; i < 4; ++i)
        if (!sameColour(v[0], v[i])) return Fit::Whole;
    int cornerOf[4];
    const Vertex* corner[4] = {};
    if (!cornersByTexture(v, cornerOf, corner)) return Fit::Whole;
    const float ua = corner[0]->u, ub = corner[3]->u, va = corner[0]->v, vb = corner[3]->v;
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
    float fx0 = ua * tw, fx1 = ub * tw, fy0 = va * th, fy1 = vb * th;
    for (float* f : {&fx0, &fx1, &fy0, &fy1}) {
        if (std::fabs(*f - std::round(*f)) > 1e-3f) return Fit::Whole;
        *f = std::round(*f);
    }
    if (!isParallelogram(corner)) return Fit::Whole;
    const float px = corner[0]->x, py = corner[0]->y;
    const float ux = corner[1]->x - px, uy = corner[1]->y - py;
    const float vx = corner[2]->x - px, vy = corner[2]->y - py;

    std::vector<TexelRect> rects;
    double area = 0;
    if (!showingRects(coverage, tw, fx0, fy0, fx1, fy1, false, &rects, &area)) return Fit::Whole;
    if (rects.empty()) return Fit::Nothing;
    if (area > kWorthCutting * static_cast<double>(fx1 - fx0) * (fy1 - fy0)) return Fit::Whole;

    outVertices->clear();
    outIndices->clear();
    const float sx = 1.f / (fx1 - fx0), sy = 1.f / (fy1 - fy0);
    for (const TexelRect& r : rects) {
        const auto base = static_cast<uint16_t>(outVertices->size());
        const float xs[2] = {r.x0, r.x1}, ys[2] = {r.y0, r.y1};
        for (int k = 0; k < 4; ++k) {
            const float tx = xs[k & 1], ty = ys[k >> 1];
            const float fu = (tx - fx0) * sx, fv = (ty - fy0) * sy;
            Vertex out = v[0];
            out.x = px + fu * ux + fv * vx;
            out.y = py + fu * uy + fv * vy;
            out.u = tx / tw;
            out.v = ty / th;
            outVertices->push_back(out);
        }
        for (uint16_t k : {0, 1, 2, 1, 3, 2})
            outIndices->push_back(static_cast<uint16_t>(base + k));
    }
    return Fit::Cut;
}

}  // namespace stage
