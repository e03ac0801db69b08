// Frame cost of the loading screen on the headless renderer: its backdrop on the way to the level
// map, timed before the 1.5 s are up and the map replaces it; drawn and update only.
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "support/SceneBench.h"

namespace {

// A quarter second in, then 60 frames: the map is not built yet.
const bool registered = bench::registerSceneBench(
    {"Loading", [] { return SKLoading::scene(scenes::kLevelMap); }, 0.25, {}, 60});

}  // namespace

SCENE_BENCH_MAIN()
