#pragma once

#include <string>

#include "stage/stage.h"

// The metal detector: a pole with a search coil, a control box with a red and a green light,
// and a ring that pulses out from the coil while the child drags it.
class ZQToolSprite : public stage::Sprite {
  public:
    // The detector on the sheet frame `name` with its parts; null when the frame is not loaded.
    static stage::Ptr<ZQToolSprite> CreateSpriteWithFrameName(const std::string& name);
    bool initWithFrameName(const std::string& name);

    // True when the coil's rectangle (its size, centred on its world position) meets `rect`.
    bool CirecleInsert(const stage::Rect& rect) const;
    // The coil's rectangle in world space.
    stage::Rect coilRect() const;

    // The pulse from the coil: forever show, grow while fading, shrink, wait.
    void moreSpriteCircle();
    void moreSpriteStop();
    // The red light blinks three times, then the green light shows for a second.
    void redLightBlik();
    void redLightStop();
    void greenLightBlike();

    stage::Sprite* getRedLight() const { return redLight; }
    stage::Sprite* getGreenLight() const { return greenLight; }
    stage::Sprite* getCoil() const { return coil; }
    stage::Sprite* getPulseCircle() const { return pulseCircle; }

  private:
    stage::Sprite* redLight = nullptr;
    stage::Sprite* greenLight = nullptr;
    stage::Sprite* coil = nullptr;
    stage::Sprite* pulseCircle = nullptr;
};
