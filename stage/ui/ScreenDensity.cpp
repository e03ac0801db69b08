#include "stage/ui/ScreenDensity.h"

#include <SDL.h>

#include "stage/base/Singletons.h"

namespace stage {

namespace {

struct Density {
    float value = ScreenDensity::kDefaultDpi;
    bool known = false;  // set by the runner or read from the display
};

Density& current() {
    static Density density;
    static const SingletonReset resetHook([] { ScreenDensity::reset(); });
    return density;
}

}  // namespace

float ScreenDensity::dpi() {
    Density& d = current();
    // A window on a real display: ask it once, unless the runner has said already.
    if (!d.known && SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        float diagonal = 0;
        if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0)
            d.value = diagonal;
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
