#pragma once

namespace web {

// The asset parts of the page (parts.json beside it): downloaded one by one from start-up on,
// each written under the asset root, a part a scene waits for first. It is the engine's
// stage::AssetParts source, so that the loading screen waits for a game that is not in yet.
class PartLoader {
  public:
    static void start(const char* assetRoot);
};

}  // namespace web
