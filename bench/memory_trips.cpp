// Resident memory over an hour's worth of play with every frame drawn, as in the window: 30
// trips, each through every game as a child goes. From the home screen the big button, the
// level map and a house, a little play in the game, its home button, the map's home button;
// for each of the six map games in turn; then the starfish, a whole quiz to its reward screen
// and the quiz's home button. Every switch goes through the standard fade and the loading screen.
// Reports the resident size after the first and after the last trip and fails when it grew by
// more than 64 MB between them.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Game/restaurant/Restanrant_TestLayer.h"
#include "Game/restaurant/RestaurantData.h"
#include "GameBaseLayer.h"
#include "SKLoading.h"
#include "SceneNumbers.h"
#include "StandardFade.h"
#include "WinLayer.h"
#include "ZQMainLayer.h"
#include "ZQMainLayerData.h"
#include "ZQMarvoChooseLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "harness/Scenario.h"
#include "stage/render/TextureCache.h"
#include "stage/stage.h"
#include "support/FailingMain.h"

namespace {

constexpr int kTrips = 30;
constexpr double kMostGrowthMb = 64;
constexpr int kGames[] = {scenes::kDressUp, scenes::kSwimming,    scenes::kIcecream,
                          scenes::kSpider,  scenes::kSupermarket, scenes::kBeach};
// The standard fade and the loading backdrop, with a few frames to settle.
constexpr double kSwitchSeconds = StandardFade::kSeconds + SKLoading::kBackdropSeconds + 0.2;
// Taps and drags in each game, one every kPlayStep seconds.
constexpr int kPlayMoves = 12;
constexpr double kPlayStep = 0.4;

double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double heapInUseMb() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// One child's walk; `lost` names the first place where the expected screen did not come.
class Walk {
  public:
    explicit Walk(harness::Scenario& s) : s_(s) {}

    bool trip() {
        for (int game : kGames)
            if (!mapGame(game)) return false;
        return quiz();
    }
    const std::string& lost() const { return lost_; }

  private:
    bool expect(bool there, const char* where) {
        if (!there && lost_.empty()) lost_ = where;
        return there;
    }
    bool onHome() const { return s_.first<ZQMainLayer>() != nullptr; }

    bool mapGame(int scene) {
        const homescreen::ButtonRow& big = homescreen::button(ZQMainLayer::kTagBigButton);
        s_.tap(big.x, big.y);
        s_.advance(homescreen::kBigButtonDelay + kSwitchSeconds);
        auto* map = s_.first<ZQMarvoChooseLayer>();
        if (!expect(map, "the level map")) return false;
        if (!expect(tapHouse(*map, scene), "a house on the map")) return false;
        s_.advance(kSwitchSeconds);
        if (!expect(s_.first<GameBaseLayer>(), "a map game")) return false;
        play();
        s_.tap(GameBaseLayer::kHomeX, GameBaseLayer::kHomeY);
        s_.advance(kSwitchSeconds);
        if (!expect(s_.first<ZQMarvoChooseLayer>(), "the map after a game")) return false;
        s_.tap(marvomap::kHomeButtonX, marvomap::kHomeButtonY);
        s_.advance(kSwitchSeconds);
        return expect(onHome(), "the home screen after the map");
    }

    // The map scrolled to put the house in the middle, then a tap on it.
    bool tapHouse(ZQMarvoChooseLayer& map, int scene) {
        int tag = 0;
        for (const marvomap::House& house : marvomap::kHouses)
            if (house.scene == scene) tag = house.tag;
        for (stage::Sprite* house : map.getHouses()) {
            if (house->getTag() != tag) continue;
            map.getScrollView()->setContentOffset(stage::Vec2(640 - house->getPositionX(), 0));
            s_.frames(1);
            s_.tap(harness::Scenario::worldPosition(house));
            return true;
        }
        return false;
    }

    // Taps and short drags anywhere but on the home button's corner.
    void play() {
        for (int i = 0; i < kPlayMoves; ++i) {
            const stage::Vec2 at = pointAwayFromHome();
            if (i % 3 == 2)
                s_.drag(at, pointAwayFromHome(), 8);
            else
                s_.tap(at);
            s_.advance(kPlayStep);
        }
    }
    stage::Vec2 pointAwayFromHome() {
        for (;;) {
            const stage::Vec2 p(x_(random_), y_(random_));
            if (std::hypot(p.x - GameBaseLayer::kHomeX, p.y - GameBaseLayer::kHomeY) > 140)
                return p;
        }
    }

    // Every answer picture in turn until the answers close: right at once, or wrong twice.
    bool quiz() {
        const homescreen::ButtonRow& starfish = homescreen::button(ZQMainLayer::kTagStarfish);
        s_.tap(starfish.x, starfish.y);
        s_.advance(kSwitchSeconds);
        for (int frame = 0; frame < 60 * 120 && !s_.first<WinLayer>(); ++frame) {
            auto* quiz = s_.first<Restanrant_TestLayer>();
            if (!expect(quiz, "the quiz")) return false;
            stage::Node* answers = quiz->getChildByTag(restaurant::kTagAnswerScene);
            if (!quiz->areAnswersOpen() || !answers) {
                s_.frames(1);
                continue;
            }
            for (const auto& answer : answers->getChildren()) {
                if (!quiz->areAnswersOpen()) break;
                s_.tap(harness::Scenario::worldPosition(answer.get()));
            }
        }
        if (!expect(s_.first<WinLayer>(), "the quiz's reward screen")) return false;
        s_.advance(2.0);
        s_.tap(restaurant::kHomeButtonInset, 768 - restaurant::kHomeButtonInset);
        s_.advance(kSwitchSeconds);
        return expect(onHome(), "the home screen after the quiz");
    }

    harness::Scenario& s_;
    std::mt19937 random_{7};
    std::uniform_real_distribution<float> x_{0, 1280}, y_{0, 768};
    std::string lost_;
};

void BM_SceneTripsResidentMemory(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    double first = 0, last = 0, heapFirst = 0, heapLast = 0;
    size_t textures = 0;
    for (auto _ : state) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // sounds decoded and played, as on a device
        harness::Scenario::Options options;
        options.draw = drawn;
        harness::Scenario s(options);
        stage::AudioEngine::setRecording(false);  // as in the game: nobody reads the record
        stage::Log::setEcho(false);               // no promotion server: a line a visit home
        if (!s.boot()) {
            state.SkipWithError("the game did not launch");
            return;
        }
        s.advance(0.5);
        Walk walk(s);
        for (int trip = 1; trip <= kTrips; ++trip) {
            if (!walk.trip()) {
                state.SkipWithError(
                    ("trip " + std::to_string(trip) + " did not reach " + walk.lost()).c_str());
                return;
            }
            const double mb = residentMb(), heap = heapInUseMb();
            std::printf("trip %2d: %4.0f MB resident, %4.0f MB heap in use, %zu live textures\n",
                        trip, mb, heap, stage::TextureCache::liveCount());
            std::fflush(stdout);
            if (trip == 1) {
                first = mb;
                heapFirst = heap;
            }
        }
        last = residentMb();
        heapLast = heapInUseMb();
        textures = stage::TextureCache::liveCount();
    }
    state.counters["first_trip_mb"] = first;
    state.counters["last_trip_mb"] = last;
    state.counters["growth_mb"] = last - first;
    state.counters["heap_first_mb"] = heapFirst;
    state.counters["heap_last_mb"] = heapLast;
    state.counters["live_textures"] = static_cast<double>(textures);
    std::printf("resident memory (%s): %.0f MB after the first trip, %.0f MB after trip %d\n",
                drawn ? "drawn" : "undrawn", first, last, kTrips);
    if (last - first > kMostGrowthMb) state.SkipWithError("resident memory grew by over 64 MB");
}
BENCHMARK(BM_SceneTripsResidentMemory)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

SEASIDE_BENCHMARK_MAIN()
