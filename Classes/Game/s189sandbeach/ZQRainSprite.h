#pragma once

#include <string>

#include "stage/stage.h"

// The rain over the whole beach: two frames of streaks that take turns, and a strip of splashes
// along the bottom.
class ZQRainSprite : public stage::Sprite {
  public:
    // The rain on the sheet frame `name`; null when the frame is not loaded.
    static stage::Ptr<ZQRainSprite> CreateSpriteWithFileName(const std::string& name);
    bool initWithFileName(const std::string& name);

    // Shows the other rain frame, with the splashes placed for it.
    void changeRain(float dt = 0);
    // Starts the streaks taking turns and fades the splashes in; the reverse.
    void bubbleFadeIn();
    void bubbleFadeOut();

    // Which frame shows: false the first, true the second.
    bool getSecondFrame() const { return secondFrame; }
    stage::Sprite* getSplash() const { return splash; }

  private:
    bool secondFrame = false;
    stage::Sprite* splash = nullptr;
};
