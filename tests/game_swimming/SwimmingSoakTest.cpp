// Ten simulated minutes of random play: taps, drags and back keys. Runs in the sanitizer build
// like every test; nothing is drawn.
#include "SKLoading.h"
#include "SwimmingFixture.h"
#include "harness/GameSoak.h"

using namespace swimmingtest;

namespace {

class SwimmingSoak : public SwimmingTest {};

TEST_F(SwimmingSoak, TenMinutesOfRandomTapsStayBoundedAndLeaveNothingBehind) {
    harness::GameSoak soak(s, 20261224);
    int visits = 0;
    open({});

    // One gesture every 0.2 s.
    soak.play(10, static_cast<int>(0.2 / Scenario::kFrame) - 1, 50, [&](int step) {
        const int g = soak.below(1000);
        if (g < 3) {
            // The back key: the map, then into the pool again through the loading screen.
            s.back();
            s.advance(2.7);
            ASSERT_EQ(s.first<CZQSCSwimming>(), nullptr) << "still in the pool at step " << step;
            s.run(SKLoading::scene(8));
            s.advance(1.6);
            game = s.first<CZQSCSwimming>();
            ASSERT_NE(game, nullptr) << "the pool did not open again at step " << step;
            ++visits;
        } else if (g < 60) {
            const Vec2 from = soak.point();
            s.drag(from, soak.point(), 4);
        } else if (g < 80) {
            const Vec2 p = soak.point();
            s.press(p.x, p.y);
            s.advance(0.3);
            s.cancel(p.x, p.y);
        } else {
            s.tap(soak.point());
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(soak.mostNodes(), 200u);
    EXPECT_GE(s.frameCount(), 10u * 60 * 60);
    EXPECT_GE(visits, 1);
    ASSERT_NE(s.first<CZQSCSwimming>(), nullptr);

    // Leaving releases the whole game: its sheets and every texture it brought in.
    s.back();
    s.advance(2.7);
    EXPECT_EQ(s.first<CZQSCSwimming>(), nullptr);
    auto* frames = stage::SpriteFrameCache::getInstance();
    EXPECT_FALSE(frames->hasFrame("s185elephant0001.png"));
    EXPECT_FALSE(frames->hasFrame("s185board.png"));
    for (const char* texture :
         {"s185swimming/image/swimmingPoolImage1.png", "s185swimming/image/swimmingBoard.png",
          "s185swimming/image/s185bg.png"})
        EXPECT_EQ(stage::TextureCache::getInstance()->textureForKey(texture), nullptr) << texture;
}

}  // namespace
