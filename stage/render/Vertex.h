#pragma once

#include <cstdint>

namespace stage {

// One vertex as the renderer batches it: position in design points (already in world space),
// straight (not premultiplied) colour for tint and opacity, texture coordinate.
struct Vertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// How a batch combines with what is below it. Textures hold premultiplied colour.
enum class BlendMode : uint8_t { Normal, Additive };

}  // namespace stage
