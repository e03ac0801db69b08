// Ten simulated minutes of random play: taps, drags and weather switches. Runs in the
// sanitizer build like every test; nothing is drawn.
#include <random>

#include "SpiderFixture.h"

using namespace spidertest;

namespace {

class SpiderSoak : public SpiderGameTest {};

// The home button would end the game; the soak stays in it.
Vec2 awayFromHome(Vec2 p) {
    if (p.x < 150 && p.y > 620) p.y = 500;
    return p;
}

TEST_F(SpiderSoak, TenMinutesOfRandomTapsStayBoundedAndLeaveNothingBehind) {
    open();
    std::mt19937 fingers(20240611);
    std::uniform_real_distribution<float> x(0, 1280), y(0, 768);
    std::uniform_int_distribution<int> gesture(0, 99);
    size_t mostNodes = 0, mostInsects = 0;
    int phases = 0;
    SKSpiderSpr* eating = game->getMainSpider();

    const int steps = 10 * 60 * 5;  // one gesture every 0.2 s
    for (int i = 0; i < steps; ++i) {
        const int g = gesture(fingers);
        if (g < 3) {
            s.tap(kWeatherButton);
        } else if (g < 8) {
            const Vec2 from = awayFromHome(Vec2(x(fingers), y(fingers)));
            s.drag(from, awayFromHome(Vec2(from.x, y(fingers))), 4);
        } else if (g < 60 && !game->getFlyingInsects().empty()) {
            // A child aims at insects most of the time.
            const auto& flying = game->getFlyingInsects();
            s.tap(awayFromHome(at(flying[static_cast<size_t>(g) % flying.size()].get())));
        } else {
            s.tap(awayFromHome(Vec2(x(fingers), y(fingers))));
        }
        ASSERT_EQ(SKSpiderGame::shareGame(), game) << "left the game at step " << i;
        s.frames(static_cast<int>(0.2 / Scenario::kFrame) - 1);

        if (game->getMainSpider() != eating) {
            ++phases;
            eating = game->getMainSpider();
        }
        if (i % 50 == 0) {
            size_t nodes = 0;
            s.visit([&](stage::Node*) { ++nodes; });
            mostNodes = std::max(mostNodes, nodes);
            mostInsects = std::max(mostInsects, game->getFreeInsects().size() +
                                                    game->getFlyingInsects().size() +
                                                    game->getCaughtInsects().size());
        }
    }
    EXPECT_LE(mostNodes, 400u);
    EXPECT_LE(mostInsects, 40u);
    EXPECT_GE(s.frameCount(), 10u * 60 * 60);
    EXPECT_GE(phases, 3);  // the taps fed the spiders through the whole cycle
    EXPECT_EQ(s.runningScene(), game->getParent());

    // Leaving releases the whole game: layer, insects and the game's sheets.
    s.back();
    s.advance(1.2);
    EXPECT_EQ(SKSpiderGame::shareGame(), nullptr);
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("187FlyA1.png"));
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s187spiderman0001.png"));
}

}  // namespace
