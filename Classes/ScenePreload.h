#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/render/TexturePreloader.h"

// Pictures of a scene got ready before its first frame. The loading screen starts the preload
// of the scene it will build while its backdrop shows; the bare level loader waits for it.
class ScenePreload {
  public:
    // Asset folders whose pictures scene number `sceneValue` draws (its own, and the shared
    // ones); empty for a number without a scene.
    static std::vector<std::string> foldersOf(int sceneValue);
    // Every asset folder scene number `sceneValue` reads: its pictures', its sounds' and any
    // other game's it borrows from.
    static std::vector<std::string> allFoldersOf(int sceneValue);
    // Starts preloading the pictures of scene number `sceneValue`; the director pumps it each
    // frame until it is done. Never null.
    static std::shared_ptr<stage::TexturePreloader> start(int sceneValue);
    // Starts preloading `textures` (a scene already built) the same way. Never null.
    static std::shared_ptr<stage::TexturePreloader> start(
        std::vector<stage::Ptr<stage::Texture2D>> textures);
    // Drops the pictures of `preload` that the next scene did not take, once it has entered:
    // a scene loads some of its sheets in its enter handler, after it was built.
    static void releaseAfterEntry(std::shared_ptr<stage::TexturePreloader> preload);
};
