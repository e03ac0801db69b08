#include "stage/ui/DisplayDpi.h"

#include <SDL.h>

namespace stage {

// A window on a real display: SDL's video must be up to ask it.
bool askDisplayDpi(float* dpi) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    float diagonal = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0) *dpi = diagonal;
    return true;
}

}  // namespace stage
