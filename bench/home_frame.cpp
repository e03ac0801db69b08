// Frame cost of the home screen on the headless renderer: the lion, the buttons and the
// promotion board as the child first sees them, every animation running; drawn and update only.
#include "ZQMainLayer.h"
#include "support/SceneBench.h"

namespace {

// Past the big button's entrance, as the browser benchmark measures it.
constexpr double kWarmupSeconds = 2.0;

const bool registered = bench::registerSceneBench(
    {"HomeScreen", [] { return ZQMainLayer::scene(false); }, kWarmupSeconds});

}  // namespace

SCENE_BENCH_MAIN()
