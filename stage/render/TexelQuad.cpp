/*
 * Two geometry tests on a quad's vertices: whether its texels land one to one on target pixels,
 * and whether it fills a view without drawing a pixel twice. Both work from the numbers alone,
 * keep no state and answer false as soon as one corner breaks the pattern.
 */
#include "stage/render/TexelQuad.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

bool whole(float f) {
    return std::fabs(f - std::round(f)) < 1e-3f;
}

}  // namespace

bool isTexelPerPixel(const Vertex* v, size_t count, float sx, float sy, float tw, float th) {
    if (count != 4) return false;
    // Per axis, pixel = offset + texel or offset - texel (mirrored), the same for all corners.
    float offset[2][2] = {};
    bool fits[2][2] = {{true, true}, {true, true}};
    for (size_t i = 0; i < count; ++i) {
        const float p[2] = {v[i].x * sx, v[i].y * sy};
        const float tex[2] = {v[i].u * tw, v[i].v * th};
        for (int axis = 0; axis < 2; ++axis) {
            if (!whole(p[axis]) || !whole(tex[axis])) return false;
            for (int mirror = 0; mirror < 2; ++mirror) {
                // A 64 texel wide texture drawn from x 10 to 74 gives 10 - 0 and 74 - 64, both 10;
                // mirrored it gives 74 + 0 and 10 + 64, both 74. A scaled quad agrees in neither
                // form.
                const float o = p[axis] - (mirror ? -tex[axis] : tex[axis]);
                if (i == 0)
                    offset[axis][mirror] = o;
                else if (std::fabs(o - offset[axis][mirror]) > 1e-3f)
                    fits[axis][mirror] = false;
            }
        }
    }
    return (fits[0][0] || fits[0][1]) && (fits[1][0] || fits[1][1]);
}

bool coversView(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount, float w,
                float h) {
    if (count != 4 || indexCount != 6) return false;
    const float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x});
    const float x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    const float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
    const float y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    if (x0 > 0 || y0 > 0 || x1 < w || y1 < h) return false;
    int cornerOf[4], seen = 0;
    for (int i = 0; i < 4; ++i) {
        const bool right = v[i].x == x1, top = v[i].y == y1;
        // Exact comparison works here because x0, x1, y0 and y1 are copies of these same
        // coordinates.
        if ((!right && v[i].x != x0) || (!top && v[i].y != y0)) return false;
        // Bit 0 is right and bit 1 is top, so opposite corners (0 and 3, 1 and 2) differ in both
        // bits.
        cornerOf[i] = (right ? 1 : 0) + (top ? 2 : 0);
        if (seen & (1 << cornerOf[i])) return false;
        seen |= 1 << cornerOf[i];
    }
    // Each triangle leaves out a corner across from the one the other leaves out.
    int missing[2] = {-1, -1};
    for (int t = 0; t < 2; ++t) {
        int used = 0;
        for (int k = 0; k < 3; ++k) {
            const uint16_t i = indices[t * 3 + k];
            if (i >= 4 || (used & (1 << i))) return false;
            used |= 1 << i;
        }
        for (int i = 0; i < 4; ++i)
            if (!(used & (1 << i))) missing[t] = cornerOf[i];
    }
    // With corners 0 to 3 in order, indices 0 1 2 and 2 1 3 leave out 3 and 0, and 3 ^ 0 is 3; the
    // same triangle twice gives 0.
    return (missing[0] ^ missing[1]) == 3;
}

}  // namespace stage
