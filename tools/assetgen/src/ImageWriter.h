#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// Draws a picture of w x h with the given lines; the caller destroys the surface.
cairo_surface_t* drawPicture(int w, int h, int number, const std::vector<Command>& commands,
                             std::vector<std::string>& errors);

// Saves a surface as PNG, or as a real JPEG when the path ends in ".jpg" (no alpha).
bool savePicture(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
