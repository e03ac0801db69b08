#pragma once

#include <memory>

#include "NextScene.h"
#include "stage/stage.h"

// The bare level loader the shell uses for host game requests: no backdrop, no transition;
// after 0.01 s, once the game's pictures are preloaded, it builds the game of its level number
// (1 dress-up, 2 spider, 3 supermarket, 4 beach) and a frame later replaces the running scene
// with it, so that the game's first frame only enters and draws it.
class ZQLoadLevelLayer : public stage::Layer {
  public:
    static stage::Ptr<stage::Scene> scene(int level);
    static stage::Ptr<ZQLoadLevelLayer> create(int level);

    using stage::Layer::init;  // the overload below must not hide the plain one
    bool init(int level);
    // Replaces the running scene with the level's game (built now unless it is built already);
    // does nothing for other levels.
    void replace();
    void onEnter() override;

    int getLevel() const { return level_; }

    // The level number for a host catalogue id (67, 66, 68, 73), 0 for any other id.
    static int levelForCatalogueId(int id);
    // The loading screen's scene number of a level, 0 for other levels.
    static int sceneValueForLevel(int level);

  private:
    int level_ = 0;
    int waits_ = 0;
    std::unique_ptr<NextScene> next_;
    bool builtAhead_ = false;
    bool replaced_ = false;
};
