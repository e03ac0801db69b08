/*
 * Writes pictures, the texture and plist pairs of sheets and particles, and verbatim copies below
 * the pack's root. Failures are reported with the entry's place in its manifest.
 */
#include <cairo.h>

#include "Builders.h"
#include "FileOps.h"
#include "ImageWriter.h"

namespace assetgen {

bool buildImage(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    // Drawing problems go straight to `errors` and do not change the return value; a picture with
    // a bad line is still saved, but the generator leaves it unstamped.
    cairo_surface_t* s = drawPicture(e.w, e.h, 0, e.commands, errors);
    std::string error;
    const bool ok = savePicture(s, p.outRoot + "/" + e.path, error);
    cairo_surface_destroy(s);
    if (!ok) errors.push_back(e.where + ": " + error);
    return ok;
}

bool saveTextureAndPlist(cairo_surface_t* texture, const std::string& textureName,
                         const std::string& plist, const Entry& e, const BuildPaths& p,
                         std::vector<std::string>& errors) {
    std::string error;
    // The texture shares the plist's folder: "ui/a.plist" with "a.png" gives "ui/a.png".
    bool ok = savePicture(texture, p.outRoot + "/" + folderOf(e.path) + textureName, error);
    cairo_surface_destroy(texture);
    if (!ok) errors.push_back(e.where + ": " + error);
    if (ok && !writeFileAtomic(p.outRoot + "/" + e.path, plist)) {
        errors.push_back(e.where + ": cannot write " + e.path);
        ok = false;
    }
    return ok;
}

bool buildCopy(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    std::string data;
    if (!readFile(p.filesRoot + "/" + e.path, data)) {
        errors.push_back(e.where + ": no file " + p.filesRoot + "/" + e.path + " to copy");
        return false;
    }
    if (!writeFileAtomic(p.outRoot + "/" + e.path, data)) {
        errors.push_back(e.where + ": cannot write " + e.path);
        return false;
    }
    return true;
}

}  // namespace assetgen
