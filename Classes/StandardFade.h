#pragma once

#include "SceneNumbers.h"
#include "stage/stage.h"

// The standard switch between screens: the loading scene of a scene number, wrapped in a 1 s
// fade through the colour (127, 255, 146).
class StandardFade {
  public:
    static constexpr float kSeconds = 1.0f;
    static constexpr unsigned char kRed = 127, kGreen = 255, kBlue = 146;

    // The fade transition onto SKLoading::scene(sceneValue).
    static stage::Ptr<stage::Scene> create(int sceneValue);
    // Replaces the running scene with create(sceneValue).
    static void replaceScene(int sceneValue);
};
