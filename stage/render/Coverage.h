#pragma once

#include <cstdint>
#include <vector>

namespace stage {

// Where a picture has anything to show: per band of rows, the columns between its first and
// its last texel that is not fully transparent. Outside them a draw adds nothing in either
// blend mode.
class Coverage {
  public:
    static constexpr int kBandRows = 16;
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

  private:
    std::vector<Span> bands_;
};

}  // namespace stage
