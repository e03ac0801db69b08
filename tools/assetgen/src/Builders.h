#pragma once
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

}  // namespace assetgen
