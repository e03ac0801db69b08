#include "stage/render/Coverage.h"

#include <algorithm>
#include <cstddef>

namespace stage {

Coverage Coverage::of(const uint8_t* rgba, int width, int height) {
    Coverage c;
    if (!rgba || width <= 0 || height <= 0 || width > 65535) return c;
    c.bands_.resize(static_cast<size_t>((height + kBandRows - 1) / kBandRows));
    for (size_t b = 0; b < c.bands_.size(); ++b) {
        int lo = width, hi = 0;
        const int last = std::min(height, static_cast<int>(b + 1) * kBandRows);
        for (int y = static_cast<int>(b) * kBandRows; y < last; ++y) {
            const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
            int left = 0;
            while (left < lo && row[left * 4 + 3] == 0) ++left;
            lo = std::min(lo, left);
            int right = width;
            while (right > hi && row[(right - 1) * 4 + 3] == 0) --right;
            hi = std::max(hi, right);
        }
        if (lo < hi) c.bands_[b] = Span{static_cast<uint16_t>(lo), static_cast<uint16_t>(hi)};
    }
    return c;
}

}  // namespace stage
