#include "stage/render/TexelQuad.h"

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

bool texelRectOf(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                 float sx, float sy, float tw, float th, TexelRect* out) {
    if (count != 4 || indexCount != 6 || !isTexelPerPixel(v, count, sx, sy, tw, th)) return false;
    // Corner 0 is the one at the least x and y, corner 3 the one across from it.
    int lo = 0, hi = 0;
    for (int i = 1; i < 4; ++i) {
        if (v[i].x + v[i].y < v[lo].x + v[lo].y) lo = i;
        if (v[i].x + v[i].y > v[hi].x + v[hi].y) hi = i;
    }
    const int x0 = static_cast<int>(std::lround(v[lo].x * sx));
    const int y0 = static_cast<int>(std::lround(v[lo].y * sy));
    const int x1 = static_cast<int>(std::lround(v[hi].x * sx));
    const int y1 = static_cast<int>(std::lround(v[hi].y * sy));
    if (x0 >= x1 || y0 >= y1) return false;
    // The other two vertices must be the remaining corners.
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        const int x = static_cast<int>(std::lround(v[i].x * sx));
        const int y = static_cast<int>(std::lround(v[i].y * sy));
        if ((x != x0 && x != x1) || (y != y0 && y != y1)) return false;
        corners |= 1 << ((x == x1 ? 1 : 0) + (y == y1 ? 2 : 0));
    }
    if (corners != 0xf) return false;
    // Two different triangles of three corners each, each leaving out a corner across from the
    // other's: together they cover the rectangle once.
    int missing[2] = {-1, -1};
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int k = 0; k < 3; ++k) {
            const uint16_t i = indices[t * 3 + k];
            if (i >= 4 || (seen & (1 << i))) return false;
            seen |= 1 << i;
        }
        for (int i = 0; i < 4; ++i)
            if (!(seen & (1 << i))) missing[t] = i;
    }
    auto cornerOf = [&](int i) {
        const bool right = std::lround(v[i].x * sx) == x1, top = std::lround(v[i].y * sy) == y1;
        return (right ? 1 : 0) + (top ? 2 : 0);
    };
    if (missing[0] == missing[1] || (cornerOf(missing[0]) ^ cornerOf(missing[1])) != 3)
        return false;
    *out = TexelRect{
        {static_cast<int>(std::lround(v[lo].u * tw)), static_cast<int>(std::lround(v[lo].v * th)),
         static_cast<int>(std::lround(v[hi].u * tw)), static_cast<int>(std::lround(v[hi].v * th))},
        {x0, y0, x1, y1}};
    return true;
}

}  // namespace stage
