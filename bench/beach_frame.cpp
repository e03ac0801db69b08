// Frame cost of the beach game on the headless renderer, in play: the child holds the detector
// over one hiding place after another, so things come out, fly into the rings and new hunts
// begin; in sunshine and in the rain, drawn and update only.
#include "Game/s189sandbeach/ZQSandBeach.h"
#include "Game/s189sandbeach/ZQSandBeachData.h"
#include "Game/s189sandbeach/ZQToolSprite.h"
#include "stage/stage.h"
#include "support/SceneBench.h"

namespace {

using stage::Vec2;

constexpr size_t kDetectorReady = 12 * 60;
constexpr size_t kFramesPerPlace = 90;

// The beach being measured (the benchmark builds a new one for each run).
ZQSandBeach* beach = nullptr;

stage::Ptr<stage::Scene> build(bool rain) {
    stage::Random::seed(7);
    auto scene = ZQSandBeach::scene();
    beach = scene ? dynamic_cast<ZQSandBeach*>(scene->getChildren().front().get()) : nullptr;
    if (beach && rain) beach->changeWeather();
    return scene;
}

// The touch that puts the coil's centre on `target`.
Vec2 touchFor(const ZQToolSprite* tool, Vec2 target) {
    const stage::Rect coil = tool->coilRect();
    const Vec2 grip =
        tool->getPosition() -
        Vec2(sandbeach::kGripDX - tool->getContentSize().width / 2, sandbeach::kGripDY);
    return target - (Vec2(coil.getMidX(), coil.getMidY()) - grip);
}

// Once the detector is ready the finger takes it and stays 1.5 s over each hiding place in turn.
void holdOverPlaces(size_t n) {
    const ZQToolSprite* tool = beach ? beach->getToolSprite() : nullptr;
    if (!tool || n < kDetectorReady) return;
    stage::Director* director = stage::Director::getInstance();
    if (n == kDetectorReady) {
        director->touchesBegan({0}, {tool->getPosition()});
        return;
    }
    const auto& places = sandbeach::kDefaultPlaces;
    const auto& place = places[(n / kFramesPerPlace) % std::size(places)];
    const Vec2 jiggle(static_cast<float>(n % 7), 0);
    director->touchesMoved({0}, {touchFor(tool, Vec2(float(place.x), float(place.y)) + jiggle)});
}

const bool registered =
    bench::registerSceneBench(
        {"Beach", [] { return build(false); }, 12.5, holdOverPlaces, 600, {}}) &&
    bench::registerSceneBench(
        {"BeachRain", [] { return build(true); }, 12.5, holdOverPlaces, 600, {}});

}  // namespace

SCENE_BENCH_MAIN()
