// The whole game under a child's fingers: every scene number of the loading screen's table is
// played for a while of simulated time (nothing drawn). CI runs the short form; `./seaside soak`
// the long one, under the sanitizers:
//   SEASIDE_SOAK_MINUTES  simulated minutes per scene (default 3)
//   SEASIDE_SOAK_SEED     seed of the fingers and the game's random draws (printed; default fixed)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SKLoading.h"
#include "SoakPlayer.h"
#include "harness/Scenario.h"
#include "stage/core/Scene.h"
#include "stage/render/TextureCache.h"

namespace {

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return *end == '\0' && value >= 0 ? value : fallback;
}

// Bounds far above what any scene needs: growth without end, not a tight budget.
constexpr size_t kMostNodes = 3000;
constexpr size_t kMostTextures = 400;
constexpr size_t kMostTextureBytes = size_t(512) << 20;

size_t texturesLeftWithNothingOnStage(harness::Scenario& s) {
    s.run(stage::Scene::create());
    s.frames(2);
    stage::TextureCache::getInstance()->removeUnusedTextures();
    return stage::TextureCache::liveBytes();
}

class EveryScene : public ::testing::TestWithParam<int> {};

TEST_P(EveryScene, SurvivesRandomPlayAndGivesBackItsTextures) {
    const int scene = GetParam();
    const double minutes = envNumber("SEASIDE_SOAK_MINUTES", 3);
    const auto seed = static_cast<uint32_t>(envNumber("SEASIDE_SOAK_SEED", 20261224));
    std::printf("soak: scene %d, seed %u, %.1f simulated minutes (replay: SEASIDE_SOAK_SEED=%u)\n",
                scene, seed, minutes, seed);
    harness::Scenario::Options options;
    options.seed = seed ^ static_cast<uint32_t>(scene);
    harness::Scenario s(options);
    ASSERT_TRUE(s.boot());
    const size_t baseline = texturesLeftWithNothingOnStage(s);

    soak::SoakPlayer player(s, scene, seed + static_cast<uint32_t>(scene));
    ASSERT_TRUE(player.open()) << "scene " << scene << " did not come on stage";
    ASSERT_TRUE(player.play(minutes)) << player.failure() << " (seed " << seed << ")";
    const soak::Figures& f = player.figures();
    std::printf(
        "soak: scene %d: %.1f simulated minutes, %zu events, %zu visits, %zu host requests, "
        "peak %zu nodes, peak %zu textures, peak %zu texture bytes\n",
        scene, f.simulatedMinutes, f.events, f.visits, f.hostRequests, f.peakNodes, f.peakTextures,
        f.peakTextureBytes);
    RecordProperty("events", static_cast<int>(f.events));
    RecordProperty("peakNodes", static_cast<int>(f.peakNodes));
    RecordProperty("peakTextureBytes", std::to_string(f.peakTextureBytes));
    EXPECT_LE(f.peakNodes, kMostNodes);
    EXPECT_LE(f.peakTextures, kMostTextures);
    EXPECT_LE(f.peakTextureBytes, kMostTextureBytes);
    EXPECT_EQ(texturesLeftWithNothingOnStage(s), baseline) << "textures kept after the scene";
}

std::string sceneName(const ::testing::TestParamInfo<int>& info) {
    return "scene" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Soak, EveryScene, ::testing::ValuesIn(SKLoading::sceneNumbers()),
                         sceneName);

}  // namespace
