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

}  // namespace stage
