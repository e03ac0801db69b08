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

}  // namespace stage
