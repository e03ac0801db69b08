#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/render/Vertex.h"

namespace stage {

// A textured quad that is neither turned nor scaled, whose texels fall each on one whole pixel
// of a target (`sx`, `sy`: pixels per design point; `tw`, `th`: the texture's size in texels).
// Bilinear filtering then reads only the texel under each pixel, so nearest sampling gives the
// same colours.
bool isTexelPerPixel(const Vertex* v, size_t count, float sx, float sy, float tw, float th);

// True when four vertices are the corners of an unturned rectangle covering [0, w] x [0, h] and
// the six indices split it into two triangles along a diagonal: every pixel is drawn once.
bool coversView(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount, float w,
                float h);

}  // namespace stage
