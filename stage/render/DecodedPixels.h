#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "stage/render/Coverage.h"

namespace stage {

// Pixels decoded straight into the buffer that is uploaded: 8-bit RGBA, rows from the top,
// colour premultiplied by alpha. One buffer and no copy, freed as soon as the texture holds the
// pixels. Decoding uses no GL and no shared state, so it may run ahead of a scene on another
// thread and the result be handed to the texture on the rendering thread.
class DecodedPixels {
  public:
    DecodedPixels() = default;

    // Decodes PNG or JPEG bytes; empty (logged, naming `name`) when they cannot be decoded or
    // the picture is bigger than the largest texture (refused before decoding).
    static DecodedPixels decode(const unsigned char* data, size_t size, const std::string& name);

    bool empty() const { return !pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* data() const { return pixels_.get(); }
    size_t bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    // True when every pixel is fully opaque (the picture can be drawn without blending).
    bool opaque() const { return opaque_; }
    // Where the picture shows anything (unknown for an opaque one: everywhere).
    const Coverage& coverage() const { return coverage_; }
    void reset();

  private:
    struct Free {
        void operator()(uint8_t* pixels) const;
    };
    std::unique_ptr<uint8_t, Free> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    Coverage coverage_;
};

}  // namespace stage
