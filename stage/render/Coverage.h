#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

// Where a picture has anything to show: per band of rows, the columns between its first and
// its last texel that is not fully transparent, and which cells of kCellColumns columns in
// between hold any such texel. Outside them a draw adds nothing in either blend mode. And where it
// is solid: per row, the runs of fully opaque texels, so that a draw that samples only those can be
// drawn without blending.
class Coverage {
  public:
    static constexpr int kBandRows = 16;
    static constexpr int kCellColumns = 16;
    static constexpr size_t kMostRunsPerRow = 32;
    struct Span {
        uint16_t x0 = 0, x1 = 0;  // texel columns [x0, x1); x0 == x1: nothing in the band
    };

    // Unknown: the picture may show anywhere.
    Coverage() = default;
    // From premultiplied RGBA rows, top row first.
    static Coverage of(const uint8_t* rgba, int width, int height);

    bool known() const { return !bands_.empty(); }
    // Band b holds rows [b * kBandRows, (b + 1) * kBandRows).
    const std::vector<Span>& bands() const { return bands_; }
    // True when cell `cell` (columns [cell * kCellColumns, (cell + 1) * kCellColumns)) of band
    // `band` holds a texel that shows.
    bool cellShows(size_t band, int cell) const {
        const size_t word = band * cellWords_ + static_cast<size_t>(cell) / 64;
        return (cells_[word] >> (static_cast<unsigned>(cell) % 64)) & 1u;
    }
    // True when a cell of kCellColumns columns and kBandRows rows that meets columns [x0, x1)
    // and rows [y0, y1) holds a texel that shows (coarse: it may not be in the rectangle).
    bool showsIn(int x0, int y0, int x1, int y1) const;
    // True when every texel of columns [x0, x1) and rows [y0, y1) is fully opaque; false for an
    // empty or outlying rectangle, and where the runs were too many to keep.
    bool opaqueIn(int x0, int y0, int x1, int y1) const;

  private:
    std::vector<Span> bands_;
    size_t cellWords_ = 0;  // per band
    std::vector<uint64_t> cells_;
    // Row y's opaque runs are runs_[rowStart_[y]] up to runs_[rowStart_[y + 1]], left to right.
    std::vector<uint32_t> rowStart_;
    std::vector<Span> runs_;
};

}  // namespace stage
