#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "Builders.h"
#include "ImageWriter.h"
#include "PlistWriter.h"
#include "ShelfPacker.h"

namespace assetgen {

namespace {

// Copies the edge texels of the w x h picture at (x, y) one texel out into the padding around
// it: a stretched or turned draw filters across the picture's edge, and so reads the edge again
// rather than a see-through texel. A picture that fills its rectangle then draws opaque to its
// very edge (as it would as a picture of its own) and can be drawn without blending.
void extrudeEdges(cairo_surface_t* sheet, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    unsigned char* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    const int sheetW = cairo_image_surface_get_width(sheet);
    const int sheetH = cairo_image_surface_get_height(sheet);
    auto texel = [&](int tx, int ty) {
        return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(ty) * stride) + tx;
    };
    auto copy = [&](int fromX, int fromY, int toX, int toY) {
        if (toX >= 0 && toY >= 0 && toX < sheetW && toY < sheetH)
            *texel(toX, toY) = *texel(fromX, fromY);
    };
    for (int ty = y; ty < y + h; ++ty) {
        copy(x, ty, x - 1, ty);
        copy(x + w - 1, ty, x + w, ty);
    }
    // The rows above and below, corners included.
    for (int tx = x - 1; tx <= x + w; ++tx) {
        const int from = std::clamp(tx, x, x + w - 1);
        copy(from, y, tx, y - 1);
        copy(from, y + h - 1, tx, y + h);
    }
}

}  // namespace

bool buildSheet(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    if (e.frames.empty()) {
        errors.push_back(e.where + ": sheet " + e.path + " has no frames");
        return false;
    }
    std::set<std::string> seen;
    std::vector<PackRect> rects;
    for (const auto& f : e.frames) {
        if (!seen.insert(f.name).second) errors.push_back(e.where + ": frame twice: " + f.name);
        rects.push_back({f.w, f.h, 0, 0});
    }
    const PackResult size = shelfPack(rects, 2);
    cairo_surface_t* texture =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(texture);
    PlistWriter plist;
    plist.beginDict("frames");
    for (size_t i = 0; i < e.frames.size(); ++i) {
        const auto& f = e.frames[i];
        cairo_surface_t* pic = drawPicture(f.w, f.h, f.number, f.commands, errors);
        cairo_set_source_surface(cr, pic, rects[i].x, rects[i].y);
        cairo_paint(cr);
        cairo_surface_destroy(pic);
        plist.beginDict(f.name);
        plist.integer("x", rects[i].x);
        plist.integer("y", rects[i].y);
        plist.integer("w", f.w);
        plist.integer("h", f.h);
        plist.endDict();
    }
    plist.endDict();
    cairo_destroy(cr);
    cairo_surface_flush(texture);
    for (const PackRect& r : rects) extrudeEdges(texture, r.x, r.y, r.w, r.h);
    cairo_surface_mark_dirty(texture);
    const std::string textureName = sheetTexture(e);
    plist.beginDict("metadata");
    plist.string("textureFileName", textureName);
    plist.string("size",
                 "{" + std::to_string(size.width) + "," + std::to_string(size.height) + "}");
    plist.endDict();
    return saveTextureAndPlist(texture, textureName, plist.finish(), e, p, errors);
}

}  // namespace assetgen
