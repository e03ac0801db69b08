// ScreenDensity in a browser: a CSS pixel is 1/96 inch, and the canvas is drawn at the
// device's pixel ratio, so the runner's value, else 96 × devicePixelRatio.
#include <emscripten/html5.h>

#include "stage/base/Singletons.h"
#include "stage/ui/ScreenDensity.h"

namespace stage {

namespace {

constexpr float kCssDpi = 96.0f;

struct Density {
    float value = ScreenDensity::kDefaultDpi;
    bool known = false;  // set by the runner or read from the page
};

Density& current() {
    static Density density;
    static const SingletonReset resetHook([] { ScreenDensity::reset(); });
    return density;
}

}  // namespace

float ScreenDensity::dpi() {
    Density& d = current();
    if (!d.known) {
        const double ratio = emscripten_get_device_pixel_ratio();
        if (ratio > 0) d.value = kCssDpi * static_cast<float>(ratio);
        d.known = true;
    }
    return d.value;
}

void ScreenDensity::setDpi(float dotsPerInch) {
    if (dotsPerInch <= 0.0f) return;
    current().value = dotsPerInch;
    current().known = true;
}

void ScreenDensity::reset() {
    current() = Density();
}

}  // namespace stage
