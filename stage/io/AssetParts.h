#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stage {

// Parts of the asset pack that may arrive after the program has started: the browser page
// downloads a game's pictures and sounds when it is first needed. A platform whose whole pack is
// there from the start sets no source, and every folder is ready.
class AssetParts {
  public:
    // The platform's downloads: `fetch` starts getting the parts of the folders (no callback:
    // callers ask `ready` again), `ready` says whether all of them are in.
    struct Source {
        std::function<void(const std::vector<std::string>& folders)> fetch;
        std::function<bool(const std::vector<std::string>& folders)> ready;
    };

    static void setSource(Source source);
    // Folders are asset folders as the game names them ("s189sandbeach/").
    static void fetch(const std::vector<std::string>& folders);
    static bool ready(const std::vector<std::string>& folders);
};

}  // namespace stage
