#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/render/Coverage.h"
#include "stage/render/CoverageFit.h"
#include "stage/render/Vertex.h"

namespace stage {

// Whole pixels [x0, x1) x [y0, y1) of a target, rows from the bottom.
struct PixelRect {
    int x0, y0, x1, y1;
};

// The scissor rectangles that keep a filtered picture quad (scaled, mirrored or turned) to
// where its picture shows: the quad drawn unchanged once inside each. Its triangles are not cut,
// so every pixel it draws gets the very colour it got before, and the pixels left out would
// have sampled only fully transparent texels. `sx`, `sy`: pixels per design point; `tw`, `th`:
// the texture's size. On Cut, `pieces` holds the rectangles, side by side and never overlapping.
Fit clipToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                   float sx, float sy, float tw, float th, const Coverage& coverage,
                   std::vector<PixelRect>* pieces);

}  // namespace stage
