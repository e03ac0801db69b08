// A CSS pixel is 1/96 inch to a browser, but phones and tablets show about 160 CSS pixels to the
// inch: with a coarse pointer (a finger) that is the better guess, so that a child's tap that
// slides a few pixels is still a tap. The canvas is drawn at the device's pixel ratio.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "stage/ui/DisplayDpi.h"

// clang-format off
EM_JS(int, seaside_pointer_coarse, (), {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
});
// clang-format on

namespace stage {

bool askDisplayDpi(float* dpi) {
    constexpr float kDesktopCssDpi = 96.0f;
    constexpr float kTouchCssDpi = 160.0f;
    const double ratio = emscripten_get_device_pixel_ratio();
    const float css = seaside_pointer_coarse() ? kTouchCssDpi : kDesktopCssDpi;
    if (ratio > 0) *dpi = css * static_cast<float>(ratio);
    return true;
}

}  // namespace stage
