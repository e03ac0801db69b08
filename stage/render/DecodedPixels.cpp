#include "stage/render/DecodedPixels.h"

#include <stb_image.h>

#include "stage/base/Log.h"
#include "stage/render/Image.h"

namespace stage {

void DecodedPixels::Free::operator()(uint8_t* pixels) const {
    stbi_image_free(pixels);
}

DecodedPixels DecodedPixels::decode(const unsigned char* data, size_t size,
                                    const std::string& name) {
    DecodedPixels out;
    if (!data || size == 0) {
        log("Image: %s is empty or missing", name.c_str());
        return out;
    }
    if (!Image::fitsTexture(data, size, name)) return out;
    int w = 0, h = 0, comp = 0;
    unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &comp, 4);
    if (!px) {
        log("Image: cannot decode %s: %s", name.c_str(), stbi_failure_reason());
        return out;
    }
    out.pixels_.reset(px);
    out.width_ = w;
    out.height_ = h;
    Image::premultiply(px, static_cast<size_t>(w) * h);
    return out;
}

void DecodedPixels::reset() {
    pixels_.reset();
    width_ = 0;
    height_ = 0;
}

}  // namespace stage
