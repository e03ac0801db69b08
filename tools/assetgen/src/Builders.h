#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

struct BuildPaths {
    std::string outRoot;    // the asset pack
    std::string filesRoot;  // hand-written files that "copy" entries take verbatim
};

// Each builder writes one entry's outputs; problems go to `errors` (false = nothing usable).
bool buildImage(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors);
bool buildSheet(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors);
bool buildSound(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors);
bool buildParticle(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors);
bool buildCopy(const Entry& e, const BuildPaths& p, std::vector<std::string>& errors);

// Saves a sheet's or particle's texture beside its plist and destroys the surface. The plist goes
// last, so a reader never finds frames pointing at a missing texture.
bool saveTextureAndPlist(cairo_surface_t* texture, const std::string& textureName,
                         const std::string& plist, const Entry& e, const BuildPaths& p,
                         std::vector<std::string>& errors);

}  // namespace assetgen
