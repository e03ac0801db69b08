/*
 * Reads a picture's alpha in one pass and answers questions about rectangles of it. The pass fills
 * a coarse table of bands and cells, read by showsIn(), and an exact list of opaque runs, read by
 * opaqueIn(). The runs may be dropped when too many; the coarse table stays, so what shows is
 * still known.
 */
#include "stage/render/Coverage.h"

#include <algorithm>
#include <cstddef>

namespace stage {

Coverage Coverage::of(const uint8_t* rgba, int width, int height) {
    Coverage c;
    // Spans hold columns in 16 bits and x + 1 reaches the width, so 65535 is the widest that fits.
    // A refused picture has no bands and stays unknown.
    if (!rgba || width <= 0 || height <= 0 || width > 65535) return c;
    c.bands_.resize(static_cast<size_t>((height + kBandRows - 1) / kBandRows));
    const int cellsPerBand = (width + kCellColumns - 1) / kCellColumns;
    // Each band starts on a word of its own: 1100 columns make 69 cells, so 2 words.
    c.cellWords_ = static_cast<size_t>((cellsPerBand + 63) / 64);
    c.cells_.assign(c.bands_.size() * c.cellWords_, 0);
    // A picture of noise would make a run of every other texel: past this many a row on
    // average the runs are not kept, and no draw of the picture counts as opaque.
    const size_t most = static_cast<size_t>(height) * kMostRunsPerRow;
    bool keepRuns = true;
    c.rowStart_.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        const size_t band = static_cast<size_t>(y / kBandRows);
        Span& span = c.bands_[band];
        uint64_t* cells = &c.cells_[band * c.cellWords_];
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        if (keepRuns) c.rowStart_.push_back(static_cast<uint32_t>(c.runs_.size()));
        int runStart = -1;
        // The extra step at x == width reads alpha 0, which ends a run touching the right edge.
        for (int x = 0; x <= width; ++x) {
            const uint8_t a = x < width ? row[x * 4 + 3] : 0;
            if (a != 0) {
                if (span.x0 == span.x1) {
                    span = Span{static_cast<uint16_t>(x), static_cast<uint16_t>(x + 1)};
                } else {
                    span.x0 = std::min<uint16_t>(span.x0, static_cast<uint16_t>(x));
                    span.x1 = std::max<uint16_t>(span.x1, static_cast<uint16_t>(x + 1));
                }
                const int cell = x / kCellColumns;
                cells[cell / 64] |= uint64_t{1} << (cell % 64);
            }
            if (a == 255 && runStart < 0) runStart = x;
            if (a != 255 && runStart >= 0) {
                if (keepRuns)
                    c.runs_.push_back(
                        Span{static_cast<uint16_t>(runStart), static_cast<uint16_t>(x)});
                runStart = -1;
            }
        }
        if (keepRuns && c.runs_.size() > most) {
            keepRuns = false;
            // An empty rowStart_ is how opaqueIn() knows that no runs were kept.
            c.rowStart_.clear();
            c.runs_.clear();
        }
    }
    // Closes the last row, so that entry y + 1 exists for each row.
    if (keepRuns) c.rowStart_.push_back(static_cast<uint32_t>(c.runs_.size()));
    c.rowStart_.shrink_to_fit();
    c.runs_.shrink_to_fit();
    return c;
}

// Columns [20, 40) test cells 1 and 2. Unknown coverage has no bands and gives false, so callers
// check known() first.
bool Coverage::showsIn(int x0, int y0, int x1, int y1) const {
    const int last = static_cast<int>(bands_.size()) - 1;
    const int cells = static_cast<int>(cellWords_ * 64);
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    for (int b = y0 / kBandRows; b <= last && b * kBandRows < y1; ++b)
        for (int c = x0 / kCellColumns; c < cells && c * kCellColumns < x1; ++c)
            if (cellShows(static_cast<size_t>(b), c)) return true;
    return false;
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
        // Runs in a row never touch, so two cannot cover the range together: with [0, 4) and [6,
        // 10), x0 = 5 finds the second, which starts too late.
        if (run == last || run->x0 > x0 || run->x1 < x1) return false;
    }
    return true;
}

}  // namespace stage
