#pragma once
#include <vector>

namespace assetgen {

struct PackRect {
    int w = 0, h = 0;  // in
    int x = 0, y = 0;  // out: top-left corner in the texture
};

struct PackResult {
    int width = 0, height = 0;
};

// Packs rectangles on shelves, tallest first, `padding` pixels apart and from the edges.
// Deterministic: equal heights keep their input order.
PackResult shelfPack(std::vector<PackRect>& rects, int padding);

}  // namespace assetgen
