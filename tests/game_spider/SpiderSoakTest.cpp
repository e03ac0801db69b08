// Ten simulated minutes of random play: taps, drags and weather switches. Runs in the
// sanitizer build like every test; nothing is drawn.
#include <random>

#include "SpiderFixture.h"

using namespace spidertest;

namespace {

class SpiderSoak : public SpiderGameTest {};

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
            const Vec2 from(x(fingers), y(fingers));
            s.drag(from, Vec2(from.x, y(fingers)), 4);
        } else {
            Vec2 p(x(fingers), y(fingers));
            if (p.x < 150 && p.y > 640) p.y -= 200;  // not the home button
            s.tap(p);
        }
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
    EXPECT_GT(phases, 0);  // random taps fed the spiders through at least one change
    EXPECT_EQ(s.runningScene(), game->getParent());

    // Leaving releases the whole game: layer, insects and the game's sheets.
    s.back();
    s.advance(1.2);
    EXPECT_EQ(SKSpiderGame::shareGame(), nullptr);
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("187FlyA1.png"));
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s187spiderman0001.png"));
}

}  // namespace
