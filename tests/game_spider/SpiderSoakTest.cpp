// Ten simulated minutes of random play: taps, drags and weather switches. Runs in the
// sanitizer build like every test; nothing is drawn.
#include "SpiderFixture.h"
#include "harness/GameSoak.h"

using namespace spidertest;

namespace {

class SpiderSoak : public SpiderGameTest {};

TEST_F(SpiderSoak, TenMinutesOfRandomTapsStayBoundedAndLeaveNothingBehind) {
    open();
    harness::GameSoak soak(s, 20240611);
    size_t mostInsects = 0;
    int phases = 0;
    SKSpiderSpr* eating = game->getMainSpider();

    // One gesture every 0.2 s.
    soak.play(10, static_cast<int>(0.2 / Scenario::kFrame) - 1, 50, [&](int step) {
        const int g = soak.below(100);
        if (g < 3) {
            s.tap(kWeatherButton);
        } else if (g < 8) {
            const Vec2 from = soak.point();
            s.drag(from, soak.awayFromHome(Vec2(from.x, soak.y())), 4);
        } else if (g < 60 && !game->getFlyingInsects().empty()) {
            // A child aims at insects most of the time.
            const auto& flying = game->getFlyingInsects();
            s.tap(soak.awayFromHome(at(flying[static_cast<size_t>(g) % flying.size()].get())));
        } else {
            s.tap(soak.point());
        }
        ASSERT_EQ(SKSpiderGame::shareGame(), game) << "left the game at step " << step;
        if (game->getMainSpider() != eating) {
            ++phases;
            eating = game->getMainSpider();
        }
        mostInsects =
            std::max(mostInsects, game->getFreeInsects().size() + game->getFlyingInsects().size() +
                                      game->getCaughtInsects().size());
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(soak.mostNodes(), 400u);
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
