#include <cairo.h>

#include <set>

#include "Builders.h"
#include "ImageWriter.h"
#include "PlistWriter.h"
#include "ShelfPacker.h"

namespace assetgen {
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
    const std::string textureName = sheetTexture(e);
    plist.beginDict("metadata");
    plist.string("textureFileName", textureName);
    plist.string("size",
                 "{" + std::to_string(size.width) + "," + std::to_string(size.height) + "}");
    plist.endDict();
    return saveTextureAndPlist(texture, textureName, plist.finish(), e, p, errors);
}

}  // namespace assetgen
