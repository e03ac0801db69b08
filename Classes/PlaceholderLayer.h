#pragma once

#include <string>

#include "stage/stage.h"

// Stands in for a scene that is not built yet: a clear "on its way" card whose home button and
// back key return to the level map (or to the home screen while the map does not exist).
class PlaceholderLayer : public stage::Layer {
  public:
    static constexpr int kTagHomeButton = 1;
    static constexpr int kTagCard = 2;

    static stage::Ptr<stage::Scene> scene(const std::string& name);
    static stage::Ptr<PlaceholderLayer> create(const std::string& name);

    using stage::Layer::init;  // the overload below must not hide the plain one
    bool init(const std::string& name);
    void onEnter() override;
    void keyBackClicked() override;

    const std::string& getName() const { return name_; }
    // The scene number the home button leads to.
    static int homeSceneValue();

  private:
    void goHome();

    std::string name_;
};
