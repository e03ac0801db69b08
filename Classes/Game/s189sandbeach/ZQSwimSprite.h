#pragma once

#include <string>

#include "stage/stage.h"

// A swim ring on the sea strip; it remembers the place it floats back to.
class ZQSwimSprite : public stage::Sprite {
  public:
    // A ring on the sheet frame `name`; null (logged) when the frame is not loaded.
    static stage::Ptr<ZQSwimSprite> createWithSpriteFrameName(const std::string& name);
    // A ring without a picture yet.
    static stage::Ptr<ZQSwimSprite> create();

    stage::Vec2 homePosition;
};
