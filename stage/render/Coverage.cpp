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
    // A picture of noise would make a run of every other texel: past this many a row on
    // average the runs are not kept, and no draw of the picture counts as opaque.
    const size_t most = static_cast<size_t>(height) * kMostRunsPerRow;
    c.rowStart_.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        c.rowStart_.push_back(static_cast<uint32_t>(c.runs_.size()));
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x * 4 + 3] == 255) ++x;
            c.runs_.push_back(Span{static_cast<uint16_t>(start), static_cast<uint16_t>(x)});
        }
        if (c.runs_.size() > most) {
            c.rowStart_.clear();
            c.runs_.clear();
            c.runs_.shrink_to_fit();
            return c;
        }
    }
    c.rowStart_.push_back(static_cast<uint32_t>(c.runs_.size()));
    c.runs_.shrink_to_fit();
    return c;
}

bool Coverage::opaqueIn(int x0, int y0, int x1, int y1) const {
    if (x0 >= x1 || y0 >= y1 || x0 < 0 || y0 < 0 || rowStart_.empty() ||
        y1 > static_cast<int>(rowStart_.size()) - 1)
        return false;
    for (int y = y0; y < y1; ++y) {
        const Span* first = runs_.data() + rowStart_[static_cast<size_t>(y)];
        const Span* last = runs_.data() + rowStart_[static_cast<size_t>(y) + 1];
        // The first run that ends after x0 must hold the whole of [x0, x1).
        const Span* run =
            std::upper_bound(first, last, x0, [](int x, const Span& r) { return x < r.x1; });
        if (run == last || run->x0 > x0 || run->x1 < x1) return false;
    }
    return true;
}

}  // namespace stage
