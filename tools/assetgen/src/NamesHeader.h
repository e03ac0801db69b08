#pragma once
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// The C++ name of an asset name: every character that cannot be in an identifier becomes '_',
// and a leading digit gets a '_' in front ("s187Bg.png" -> s187Bg_png, "187FlyA" -> _187FlyA).
std::string identifierOf(const std::string& name);

// The header of constants for every file, sheet frame and frame run of the manifests:
//   assets::<folder>::<sub>::<file>       "folder/sub/file.ext" (one namespace per folder)
//   assets::<folder>::<sheet>_sheet       a sheet's path without ".plist"
//   assets::frame::<frame>                a sheet frame name
//   assets::run::<prefix>                 FrameRun{prefix, first, count} of numbered frames
// Two names that come out as one identifier with different values go to `problems`; the first
// is kept.
std::string namesHeader(const ManifestResult& manifests, std::vector<std::string>& problems);

}  // namespace assetgen
