#pragma once
#include <optional>
#include <string>

namespace assetgen {

// An RGBA colour, channels 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

// Parses a colour name ("red", "sky", "none") or "#rrggbb" / "#rrggbbaa".
// "none" parses to a colour with a = 0. Unknown text gives nullopt.
std::optional<Color> parseColor(const std::string& text);

}  // namespace assetgen
