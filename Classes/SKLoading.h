#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "NextScene.h"
#include "SceneNumbers.h"
#include "stage/render/TexturePreloader.h"
#include "stage/stage.h"

// The loading screen: shows its backdrop for 1.5 s, then builds the scene of its scene number
// and replaces the running scene with it (no transition; callers usually wrap the loading scene
// in the standard fade, see StandardFade.h).
class SKLoading : public stage::Layer {
  public:
    // How long the backdrop shows before the scene is built.
    static constexpr float kBackdropSeconds = 1.5f;

    // Builds a scene's root; the table in SKLoading.cpp maps scene numbers to these.
    using SceneBuilder = stage::Ptr<stage::Scene> (*)();

    // A scene holding one SKLoading for `sceneValue`.
    static stage::Ptr<stage::Scene> scene(int sceneValue);
    static stage::Ptr<SKLoading> create(int sceneValue);

    using stage::Layer::init;  // the overload below must not hide the plain one
    bool init(int sceneValue);
    // Replaces the running scene with the target scene, built now unless the backdrop's last
    // frame built it already.
    void replace();

    int getSceneValue() const { return SCENE_VALUE; }

    // Loads the backdrop and keeps it loaded: it shows at every scene switch, and none should
    // wait for its decode. Start-up calls it.
    static void keepBackdrop();

    // The scene for a scene number, built now: the table's builder, or null for a number the
    // table does not define.
    static stage::Ptr<stage::Scene> buildScene(int sceneValue);
    // Every scene number of the table, in table order.
    static std::vector<int> sceneNumbers();

    // Test hook: a stand-in builder for one scene number, used before the table's row.
    // Cleared by the singleton reset.
    static void overrideScene(int sceneValue, std::function<stage::Ptr<stage::Scene>()> builder);

    // The pictures of the next scene, preloading while the backdrop shows; null once replaced.
    const stage::TexturePreloader* getPreload() const { return next_->preload(); }

  private:
    // The target scene, or the fallback when it cannot be built.
    stage::Ptr<stage::Scene> buildTarget() const;

    int SCENE_VALUE = 0;
    std::unique_ptr<NextScene> next_;
};
