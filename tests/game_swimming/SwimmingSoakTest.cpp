// Ten simulated minutes of random play: taps, drags and back keys. Runs in the sanitizer build
// like every test; nothing is drawn.
#include <random>

#include "SKLoading.h"
#include "SwimmingFixture.h"

using namespace swimmingtest;

namespace {

class SwimmingSoak : public SwimmingTest {};

// The home button would end the game; the soak stays in it until the back key.
Vec2 awayFromHome(Vec2 p) {
    if (p.x < 150 && p.y > 620) p.y = 500;
    return p;
}

TEST_F(SwimmingSoak, TenMinutesOfRandomTapsStayBoundedAndLeaveNothingBehind) {
    std::mt19937 fingers(20261224);
    std::uniform_real_distribution<float> x(0, 1280), y(0, 768);
    std::uniform_int_distribution<int> gesture(0, 999);
    size_t mostNodes = 0;
    int visits = 0;
    open({});

    const int steps = 10 * 60 * 5;  // one gesture every 0.2 s
    for (int i = 0; i < steps; ++i) {
        const int g = gesture(fingers);
        if (g < 3) {
            // The back key: the map, then into the pool again through the loading screen.
            s.back();
            s.advance(2.7);
            ASSERT_EQ(s.first<CZQSCSwimming>(), nullptr) << "still in the pool at step " << i;
            s.run(SKLoading::scene(8));
            s.advance(1.6);
            game = s.first<CZQSCSwimming>();
            ASSERT_NE(game, nullptr) << "the pool did not open again at step " << i;
            ++visits;
        } else if (g < 60) {
            const Vec2 from = awayFromHome(Vec2(x(fingers), y(fingers)));
            s.drag(from, awayFromHome(Vec2(x(fingers), y(fingers))), 4);
        } else if (g < 80) {
            const Vec2 p = awayFromHome(Vec2(x(fingers), y(fingers)));
            s.press(p.x, p.y);
            s.advance(0.3);
            s.cancel(p.x, p.y);
        } else {
            s.tap(awayFromHome(Vec2(x(fingers), y(fingers))));
        }
        s.frames(static_cast<int>(0.2 / Scenario::kFrame) - 1);
        if (i % 50 == 0) {
            size_t nodes = 0;
            s.visit([&](stage::Node*) { ++nodes; });
            mostNodes = std::max(mostNodes, nodes);
        }
    }
    EXPECT_LE(mostNodes, 200u);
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
