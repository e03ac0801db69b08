#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/render/Vertex.h"

namespace stage {

// A textured quad that is neither turned nor scaled, whose texels fall each on one whole pixel
// of a target (`sx`, `sy`: pixels per design point; `tw`, `th`: the texture's size in texels).
// Bilinear filtering then reads only the texel under each pixel, so nearest sampling, or a
// straight copy, gives the same colours.
bool isTexelPerPixel(const Vertex* v, size_t count, float sx, float sy, float tw, float th);

// The pixels such a quad covers and the texels it shows there, as framebuffer copies take them:
// x0 > x1 (or y0 > y1) in `src` where the picture is mirrored.
struct TexelRect {
    int src[4];  // x0, y0, x1, y1 in texels
    int dst[4];  // x0, y0, x1, y1 in pixels, x0 < x1, y0 < y1
};

// Fills `out` when the four vertices are the corners of a texel-per-pixel rectangle and the
// two triangles of `indices` cover it exactly (split along a diagonal); false otherwise.
bool texelRectOf(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                 float sx, float sy, float tw, float th, TexelRect* out);

}  // namespace stage
