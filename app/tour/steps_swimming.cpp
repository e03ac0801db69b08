// The swimming pool: in through its house on the map, the pool, a cabin opening on its scene, a
// word board in Chinese (the default), the elephant's act and, after the host switches
// "gameLanguage" to English, a board in English; then home again.
#include "Game/swimming/CZQSCSwimmingData.h"
#include "SceneNumbers.h"
#include "tour/Journeys.h"
#include "tour/TourScript.h"

namespace {

using namespace tour;

// The first cabin door, on the part of it that is on screen, and the elephant clear of the rabbit.
constexpr float kDoorX = swimming::kRoomPoints[0].x, kDoorY = 690;
constexpr float kElephantX = 480, kElephantY = 470;

tour::Section swimming(560, "swimming", [] {
    std::vector<Step> steps{seed(185)};
    append(steps, openHouse(scenes::kSwimming));
    append(steps, {
                      wait(1.0),
                      shot("pool"),
                      tap(kDoorX, kDoorY),
                      wait(1.0),  // the door is open, the board up
                      shot("pool-cabin-open"),
                      wait(3.0),
                      tap(kElephantX, kElephantY),  // its board, then bubbles or a water spout
                      wait(0.5),
                      shot("pool-board-chinese"),
                      wait(4.1),  // the bubbles or the spout come 4.3 s after the tap
                      shot("pool-elephant-act"),
                      wait(2.1),
                  });
    append(steps, comeHome());
    steps.push_back(setting(swimming::kLanguageKey, swimming::kLanguageEnglish));
    append(steps, openHouse(scenes::kSwimming));
    append(steps, {
                      wait(1.0),
                      tap(kElephantX, kElephantY),
                      wait(0.5),
                      shot("pool-board-english"),
                      wait(2.0),
                      setting(swimming::kLanguageKey, 0),
                  });
    append(steps, comeHome());
    return steps;
});

}  // namespace
