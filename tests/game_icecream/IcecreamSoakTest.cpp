// Ten simulated minutes of random play in the shop: taps, drags, the weather, and the back key
// out to the map and in again. Runs in the sanitizer build like every test; nothing is drawn.
#include "IcecreamFixture.h"
#include "harness/GameSoak.h"

using namespace icetest;

namespace {

class IcecreamSoak : public IcecreamTest {
  protected:
    // The back key: the shop is left for the map, and everything it loaded is released.
    void leave() {
        s.back();
        s.advance(2.8);
        EXPECT_EQ(s.first<ZQIcecream_JuiceLayer>(), nullptr);
        for (const char* frame : {"s186tuo1.png", "s186bg1.png", "s186lion5.png", "s186tuzi1.png"})
            EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame(frame)) << frame;
        for (const char* texture :
             {"s186icecream/image/s186iceImage.png", "s186icecream/image/s186bgImage.png",
              "s186icecream/image/s186animalImage.png", "s186icecream/image/s186animalImage2.png",
              "s186icecream/image/ok.png"})
            EXPECT_EQ(stage::TextureCache::getInstance()->textureForKey(texture), nullptr)
                << texture;
    }
};

TEST_F(IcecreamSoak, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    open();
    harness::GameSoak soak(s, 20261224);
    int served = 0, visits = 1;
    const Vec2 targets[] = {kCone, kAboveCone, kJuicer, kCup, kCup};

    // One gesture every 0.25 s.
    soak.play(10, static_cast<int>(0.25 / Scenario::kFrame) - 2, 40, [&](int step) {
        const int g = soak.below(1000) / 10;
        if (soak.below(1000) < 3) {
            // Now and then the back key: out to the map, and in again.
            served += game->getCustomerCount();
            leave();
            s.run(ZQIcecream_JuiceLayer::scene());
            game = s.first<ZQIcecream_JuiceLayer>();
            ASSERT_NE(game, nullptr);
            ++visits;
        } else if (g < 3) {
            s.tap(kWeather);
        } else if (g < 10) {
            s.tap(game->getWantsJuice() == 1 ? kDrinkSign : kIceSign);
        } else if (g < 14) {
            s.tap(g % 2 ? kDrinkSign : kIceSign);
        } else if (g < 50) {
            // A child mostly drags the counter's things to where they belong.
            s.drag(kPlaces[soak.below(4)], targets[static_cast<size_t>(g) % 5], 4);
        } else if (g < 60) {
            s.tap(g % 2 ? kJuicerButton : kOk);
        } else if (g < 70) {
            const Vec2 from = soak.point();
            s.press(from.x, from.y);
            s.move(from.x + 40, from.y - 40);
            s.cancel(from.x + 40, from.y - 40);
        } else {
            s.tap(soak.point());
        }
        ASSERT_NE(s.first<ZQIcecream_JuiceLayer>(), nullptr) << "left the shop at step " << step;
    });
    ASSERT_FALSE(HasFatalFailure());
    served += game->getCustomerCount();
    EXPECT_LE(soak.mostNodes(), 250u);
    EXPECT_GE(s.frameCount(), 10u * 60 * 60);
    EXPECT_GE(visits, 2);
    EXPECT_GE(served, 8);  // the taps served customers all along
    leave();
}

}  // namespace
