/*
 * Builds the two simplest kinds of entry, a drawn picture and a plain copy, adding messages that
 * name the manifest line.
 */
#include <cairo.h>

#include "Builders.h"
#include "FileOps.h"
#include "ImageWriter.h"

namespace assetgen {

bool buildImage(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors) {
    // Faulty drawing lines do not stop the save: the result is still true, but the collected
    // errors keep the generator from stamping the entry.
    cairo_surface_t* s = drawPicture(e.w, e.h, 0, e.commands, errors);
    std::string error;
    const bool ok = savePicture(s, p.outRoot + "/" + e.path, error);
    cairo_surface_destroy(s);
    if (!ok) errors.push_back(e.where + ": " + error);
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
