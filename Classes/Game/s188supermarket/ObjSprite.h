#pragma once

#include <string>

#include "stage/stage.h"

// A sprite of one supermarket item; its tag is its kind. It remembers where it was placed on
// its shelf and at which draw order.
class ObjSprite : public stage::Sprite {
  public:
    static stage::Ptr<ObjSprite> create();
    // From a loaded sheet frame; null, with "Invalid spriteFrameName: NAME" logged, when the
    // frame is not loaded.
    static stage::Ptr<ObjSprite> createWithSpriteFrameName(const std::string& name);

    void setOriPosition(const stage::Vec2& p) { oriPosition_ = p; }
    const stage::Vec2& getOriPosition() const { return oriPosition_; }
    void setoriZorder(int z) { oriZorder_ = z; }
    int getOriZorder() const { return oriZorder_; }

  private:
    stage::Vec2 oriPosition_;
    int oriZorder_ = 0;
};
