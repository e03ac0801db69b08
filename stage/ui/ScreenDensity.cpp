#include "stage/ui/ScreenDensity.h"

#include "stage/base/Singletons.h"
#include "stage/ui/DisplayDpi.h"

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
    // Asked once, unless the runner has said already.
    if (!d.known) d.known = askDisplayDpi(&d.value);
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
