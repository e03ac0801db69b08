// A CSS pixel is 1/96 inch, and the canvas is drawn at the device's pixel ratio.
#include <emscripten/html5.h>

#include "stage/ui/DisplayDpi.h"

namespace stage {

bool askDisplayDpi(float* dpi) {
    constexpr float kCssDpi = 96.0f;
    const double ratio = emscripten_get_device_pixel_ratio();
    if (ratio > 0) *dpi = kCssDpi * static_cast<float>(ratio);
    return true;
}

}  // namespace stage
