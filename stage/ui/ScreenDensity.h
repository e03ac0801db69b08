#pragma once

namespace stage {

// Dots per inch of the screen the game is shown on: what the runner set, else (once SDL's video
// is up, as in a window) the display's own density, else 160 for headless runs.
class ScreenDensity {
  public:
    static constexpr float kDefaultDpi = 160.0f;

    static float dpi();
    // Values of 0 or less are ignored (a display that does not report its density).
    static void setDpi(float dotsPerInch);
    // Back to the default (registered as a singleton reset).
    static void reset();

    // Screen pixels that make `inches` at the current density.
    static float pixelsForInches(float inches) { return inches * dpi(); }
};

}  // namespace stage
