/*
 * Picks a texture width from the padded area of the rectangles, then fills rows from left to right
 * and derives the height from where the last row ends. An empty list gives a size of 0 by 0.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetgen {

PackResult shelfPack(std::vector<PackRect>& rects, int padding) {
    PackResult result;
    if (rects.empty()) return result;
    long area = 0;
    int widest = 0;
    for (const auto& r : rects) {
        area += static_cast<long>(r.w + padding) * (r.h + padding);
        widest = std::max(widest, r.w);
    }
    // Aim for a roughly square texture, never narrower than the widest frame.
    int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.1)));
    width = std::max(width, widest + 2 * padding);
    // Rounds up to a multiple of 4. One 10x10 rectangle with padding 2 has area 144, which gives
    // 13, then 14 for the widest, then 16.
    width = (width + 3) / 4 * 4;
    // Sorting indices instead of rects keeps every result at the caller's own index.
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rects[a].h > rects[b].h; });
    int x = padding, y = padding, shelfH = 0;
    for (size_t i : order) {
        auto& r = rects[i];
        if (x + r.w + padding > width) {
            y += shelfH + padding;
            x = padding;
            shelfH = 0;
        }
        r.x = x;
        r.y = y;
        x += r.w + padding;
        shelfH = std::max(shelfH, r.h);
    }
    result.width = width;
    result.height = y + shelfH + padding;
    return result;
}

}  // namespace assetgen
