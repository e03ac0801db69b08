#pragma once
#include <cairo.h>

#include <string>

#include "Color.h"

// Animal figures of the drawing vocabulary: rabbit, elephant, mouse, cat, duck, crocodile.
// `size` is the figure's full height; `pose` moves ears, trunk, legs or jaw so frames differ;
// `fill` of alpha 0 keeps the animal's own colour.
namespace assetgen::figures {

// False when `kind` is not one of the animals above.
bool animal(cairo_t* cr, const std::string& kind, double cx, double cy, double size, int pose,
            const Color& fill);

}  // namespace assetgen::figures
