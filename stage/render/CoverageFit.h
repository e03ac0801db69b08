#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/render/Coverage.h"
#include "stage/render/Vertex.h"

namespace stage {

enum class Fit : uint8_t {
    Whole,    // draw the quad as it is: not a plain picture quad, or cutting saves little
    Cut,      // draw the rectangles put out instead
    Nothing,  // the picture shows nowhere in the quad
};

// A rectangle of texel columns [x0, x1) and rows [y0, y1).
struct TexelRect {
    float x0, y0, x1, y1;
};

// The rectangles, within columns [x0, x1) and rows [y0, y1) of a picture `tw` texels wide,
// outside which the picture shows nothing, a texel of room around what shows; side by side,
// never overlapping. `filtered`: room too for a filter that reads the texels next to the ones
// sampled. `area`: their summed area in texels. False when they would be too many to be worth it.
bool showingRects(const Coverage& coverage, float tw, float x0, float y0, float x1, float y1,
                  bool filtered, std::vector<TexelRect>* rects, double* area);

// The four vertices of a quad by texture coordinate: corner[k] with bit 0 of k for the larger
// u, bit 1 for the larger v; cornerOf[i] is vertex i's k. False unless they are the four corners
// of a rectangle of texture coordinates.
bool cornersByTexture(const Vertex* v, int cornerOf[4], const Vertex* corner[4]);
// True when the corners (as above) lie on a parallelogram, so that the texture coordinates follow
// the position affinely over the whole quad.
bool isParallelogram(const Vertex* const corner[4]);

// Cuts a picture quad that puts each texel on one whole pixel (unturned, unscaled, perhaps
// mirrored) down to rectangles around the parts where its picture shows. The quad: four
// vertices of one colour, texture coordinates spanning an axis-aligned rectangle, two triangles
// along a diagonal; `tw`, `th` are the texture's size in texels. On Cut, `outVertices` and
// `outIndices` hold the rectangles (replaced, their storage kept). (A filtered quad is not cut:
// its texture coordinates, interpolated over other triangles, would round differently; see
// clipToCoverage.)
Fit fitToCoverage(const Vertex* v, size_t count, const uint16_t* indices, size_t indexCount,
                  float tw, float th, const Coverage& coverage, std::vector<Vertex>* outVertices,
                  std::vector<uint16_t>* outIndices);

}  // namespace stage
