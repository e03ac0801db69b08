#pragma once

#include <string>

#include "stage/stage.h"

// A swim ring on the sea strip: it rocks between two angles, the detector can push it under,
// and it springs back to the place it floats at.
class ZQSwimSprite : public stage::Sprite {
  public:
    // A ring on the sheet frame `name`; null (logged) when the frame is not loaded.
    static stage::Ptr<ZQSwimSprite> createWithSpriteFrameName(const std::string& name);
    // A ring without a picture yet.
    static stage::Ptr<ZQSwimSprite> create();

    // Rocks forever to `firstAngle`, then `secondAngle`, `seconds` each swing.
    void rock(float firstAngle, float secondAngle, float seconds);
    // Stops and moves by `dy` in 0.1 s (the detector pushing it under).
    void pushBy(float dy);
    // Springs back home in 1 s and rocks again; a ring rocking at home is left as it is.
    void springHome();
    // The picture's rectangle in world space (round its turned corners).
    stage::Rect worldBox() const;

    stage::Vec2 homePosition;

  private:
    float firstAngle_ = 0, secondAngle_ = 0, rockSeconds_ = 0;
};
