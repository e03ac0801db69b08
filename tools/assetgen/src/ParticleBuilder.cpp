/*
 * Turns one manifest entry into a particle effect: a property list of emitter settings and a 32 x
 * 32 white picture for the particles. The defaults table is copied into a working list, the
 * entry's key=value options overwrite that copy, and the result is written out before the picture
 * is drawn. Both then go to saveTextureAndPlist, whose result is the builder's own.
 */
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "Builders.h"
#include "Color.h"
#include "Figures.h"
#include "PlistWriter.h"

namespace assetgen {
namespace {

struct Default {
    // Serves both as the option name accepted in a manifest and as the key written to the property
    // list.
    std::string_view key;
    double value;
};

// A gentle fountain of soft dots; a manifest line overrides any key with key=value.
constexpr Default kDefaults[] = {
    {"duration", -1},          {"maxParticles", 60},
    {"emissionRate", 20},      {"life", 1.5},
    {"lifeVar", 0.5},          {"speed", 80},
    {"speedVar", 20},          {"angle", 90},
    {"angleVar", 30},          {"gravityX", 0},
    {"gravityY", -40},         {"posVarX", 10},
    {"posVarY", 10},           {"startSize", 24},
    {"startSizeVar", 8},       {"endSize", 8},
    {"endSizeVar", 4},         {"startColorRed", 1},
    {"startColorGreen", 1},    {"startColorBlue", 1},
    {"startColorAlpha", 1},    {"startColorVarRed", 0},
    {"startColorVarGreen", 0}, {"startColorVarBlue", 0},
    {"startColorVarAlpha", 0}, {"endColorRed", 1},
    {"endColorGreen", 1},      {"endColorBlue", 1},
    {"endColorAlpha", 0},
};

}  // namespace

// A bad option adds to `errors` but does not end the build, so one run reports every bad option of
// the entry.
bool buildParticle(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    PlistWriter plist;
    const std::string texture = sheetTexture(e);
    std::string shape = "dot";
    bool additive = false;
    std::vector<std::pair<std::string, double>> values;
    // Overrides change this copy in place, so the output keeps the table's order whatever the
    // manifest's order, and the last of two equal keys wins.
    for (const auto& d : kDefaults) values.emplace_back(std::string(d.key), d.value);
    for (const auto& a : e.args) {
        const auto eq = a.find('=');
        if (a[0] == '"' || eq == std::string::npos) {
            errors.push_back(e.where + ": particle options are key=value: " + a);
            continue;
        }
        const std::string k = a.substr(0, eq), v = a.substr(eq + 1);
        // The name was already taken from sheetTexture above; without this skip the key would be
        // reported as unknown.
        if (k == "texture") continue;
        if (k == "shape") {
            shape = v;
            continue;
        }
        if (k == "additive") {
            additive = v == "1" || v == "true" || v == "yes";
            continue;
        }
        char* end = nullptr;
        const double num = std::strtod(v.c_str(), &end);
        bool known = false;
        for (auto& kv : values)
            if (kv.first == k) {
                kv.second = num;
                known = true;
            }
        // The first `end` test catches a value with no number, as in "life="; the second catches
        // trailing text, as in "life=2s".
        if (!known || end == v.c_str() || *end)
            errors.push_back(e.where + ": unknown or bad particle key " + a);
    }
    plist.string("textureFileName", texture);
    for (const auto& kv : values) {
        // The one setting written as an integer, rounded to nearest: 59.6 gives 60.
        if (kv.first == "maxParticles")
            plist.integer(kv.first, std::lround(kv.second));
        else
            plist.real(kv.first, kv.second);
    }
    plist.boolean("additive", additive);

    // A white texture so the colours in the file tint it.
    constexpr int kSize = 32;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    if (shape == "star") {
        figures::starPath(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 1, kSize / 5.0, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    } else {
        // The fade reaches zero alpha at radius 15, one pixel inside the picture's edge, so no
        // hard border shows.
        cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 15);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        // The middle stop sits at radius 0.7 * 15 = 10.5 with alpha 0.2 for "ring", otherwise at 6
        // with 0.8. An unrecognised shape is drawn as a dot, without an error.
        cairo_pattern_add_color_stop_rgba(g, shape == "ring" ? 0.7 : 0.4, 1, 1, 1,
                                          shape == "ring" ? 0.2 : 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    cairo_destroy(cr);
    return saveTextureAndPlist(s, texture, plist.finish(), e, p, errors);
}

}  // namespace assetgen
