/*
 * Decodes picture bytes into a single buffer, premultiplies it in place and then records where it
 * shows. A failed decode returns the empty object.
 */
#include "stage/render/DecodedPixels.h"

#include <cstdlib>

#include "stage/base/Log.h"
#include "stage/render/Image.h"

namespace stage {

void DecodedPixels::Free::operator()(uint8_t* pixels) const {
    std::free(pixels);
}

DecodedPixels DecodedPixels::decode(const unsigned char* data, size_t size,
                                    const std::string& name) {
    DecodedPixels out;
    if (!data || size == 0) {
        log("Image: %s is empty or missing", name.c_str());
        return out;
    }
    int w = 0, h = 0;
    unsigned char* px = Image::decodeRgba(data, size, name, &w, &h);
    if (!px) return out;
    // Owned from here on, so the buffer is freed with the object.
    out.pixels_.reset(px);
    out.width_ = w;
    out.height_ = h;
    out.opaque_ = Image::premultiply(px, static_cast<size_t>(w) * h);
    // An opaque picture skips the scan; its coverage stays unknown, which the fitting code answers
    // with Fit::Whole.
    if (!out.opaque_) out.coverage_ = Coverage::of(px, w, h);
    return out;
}

void DecodedPixels::reset() {
    pixels_.reset();
    width_ = 0;
    height_ = 0;
    opaque_ = false;
    coverage_ = Coverage();
}

}  // namespace stage
