/*
 * Turns colour text into channels from 0 to 1, by way of a table of names or hex digits. Both
 * routes produce one packed red-green-blue number that is split at the end, while alpha is kept
 * apart and stays 1 unless the text gives it.
 */
#include "Color.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace assetgen {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr NamedColor kNamed[] = {
    {"black", 0x222222},   {"white", 0xffffff},  {"gray", 0x9e9e9e},     {"red", 0xe53935},
    {"darkred", 0x8e1b1b}, {"pink", 0xf48fb1},   {"orange", 0xfb8c00},   {"yellow", 0xfdd835},
    {"gold", 0xffc107},    {"green", 0x43a047},  {"lime", 0x9ccc65},     {"darkgreen", 0x1b5e20},
    {"blue", 0x1e88e5},    {"navy", 0x1a237e},   {"sky", 0x81d4fa},      {"sea", 0x0288d1},
    {"cyan", 0x26c6da},    {"purple", 0x8e24aa}, {"violet", 0xb39ddb},   {"brown", 0x795548},
    {"tan", 0xd7a86e},     {"sand", 0xf4d58d},   {"cream", 0xfff8e1},    {"grass", 0x7cb342},
    {"wood", 0xa1887f},    {"mane", 0xe07b24},   {"lionface", 0xffc94d}, {"silver", 0xcfd8dc},
};

}  // namespace

std::optional<Color> parseColor(const std::string& text) {
    if (text == "none") return Color{0, 0, 0, 0};
    unsigned rgb = 0;
    double alpha = 1;
    if (!text.empty() && text[0] == '#') {
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        // Each digit is checked first because strtoul would stop quietly at a bad character and
        // return what it had read so far.
        for (size_t i = 1; i < text.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        rgb = static_cast<unsigned>(std::strtoul(text.substr(1, 6).c_str(), nullptr, 16));
        // "#ff000080" gives red 1 and alpha 128 / 255, about 0.5.
        if (text.size() == 9) alpha = std::strtoul(text.substr(7, 2).c_str(), nullptr, 16) / 255.0;
    } else {
        bool found = false;
        // Names match exactly, including case, so "Red" is unknown.
        for (const auto& n : kNamed)
            if (n.name == text) {
                rgb = n.rgb;
                found = true;
            }
        if (!found) return std::nullopt;
    }
    return Color{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                 alpha};
}

}  // namespace assetgen
