#include "stage/ui/ScreenDensity.h"

#include "stage/base/Singletons.h"

namespace stage {

namespace {

float& current() {
    static float value = [] {
        registerSingletonReset([] { ScreenDensity::reset(); });
        return ScreenDensity::kDefaultDpi;
    }();
    return value;
}

}  // namespace

float ScreenDensity::dpi() {
    return current();
}

void ScreenDensity::setDpi(float dotsPerInch) {
    if (dotsPerInch > 0.0f) current() = dotsPerInch;
}

void ScreenDensity::reset() {
    current() = kDefaultDpi;
}

}  // namespace stage
