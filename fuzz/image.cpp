// Pictures (PNG and JPEG, headers and bodies) as the pack, a downloaded icon or a saved photo
// hand them to the decoder: the header read first, as a texture does, then the pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "stage/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::vector<unsigned char> bytes(data, data + size);
    int width = 0, height = 0;
    (void)stage::Image::probe(bytes, "input", &width, &height);
    // Decoded even when the header was refused: a saved photo is loaded without a probe.
    const stage::Image image = stage::Image::decode(bytes, "input");
    if (!image.empty() && image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        __builtin_trap();
    return 0;
}
