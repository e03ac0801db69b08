#pragma once

#include <functional>
#include <memory>

#include "stage/render/TexturePreloader.h"
#include "stage/stage.h"

// What the two loading layers (the loading screen and the bare level loader) share: the next
// scene's pictures preloading from the start, the scene built a frame before the switch so that
// its own first frame only enters and draws it, and the preload given back once it has entered
// (or when the loader goes away without a switch).
class NextScene {
  public:
    using Builder = std::function<stage::Ptr<stage::Scene>()>;

    // Starts preloading the pictures of scene number `sceneValue`; `build` makes the scene.
    NextScene(int sceneValue, Builder build);
    ~NextScene();
    NextScene(const NextScene&) = delete;
    NextScene& operator=(const NextScene&) = delete;

    bool preloaded() const { return !preload_ || preload_->done(); }
    // Builds the scene now, ahead of the switch.
    void buildAhead() { built_ = build_(); }
    // Replaces the running scene with the scene built ahead, or one built now; nothing when it
    // cannot be built. Once only.
    void replace();

    // The pictures preloading; null once replaced.
    const stage::TexturePreloader* preload() const { return preload_.get(); }

  private:
    Builder build_;
    std::shared_ptr<stage::TexturePreloader> preload_;
    stage::Ptr<stage::Scene> built_;
};
