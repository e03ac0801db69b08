// Ten simulated minutes of random play: taps, drags from the shelves, arrow holds and back keys
// (which are answered by staying: the soak replaces the way out). Nothing is drawn.
#include <algorithm>

#include "SKLoading.h"
#include "ShoppingFixture.h"
#include "harness/GameSoak.h"

using namespace shoppingtest;

namespace {

TEST_F(ShoppingTest, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    open();
    harness::GameSoak soak(s, 20261224);
    int trips = 0;
    std::vector<int> list = game->getListKinds();

    // One gesture every 0.25 s.
    soak.play(10, std::max(1, static_cast<int>(0.25 / Scenario::kFrame) - 6), 40, [&](int step) {
        const int g = soak.below(100);
        if (g < 10) {
            // Hold an arrow for a while, sometimes sliding off.
            const Vec2 arrow = g < 6 ? kForward : kBack;
            s.press(arrow.x, arrow.y);
            s.frames(soak.below(100));
            if (g % 2) s.move(arrow.x, arrow.y + 200);
            s.release(arrow.x, arrow.y);
        } else if (g < 50) {
            // Most of the time a listed kind: picked where it is solid if it is in view, else
            // the child walks towards it; otherwise any item, from the middle of its box.
            const auto& items = game->getShelfItems();
            ObjSprite* item = items[static_cast<size_t>(soak.below(100)) % items.size()].get();
            Vec2 from = onScreen(item);
            ObjSprite* wanted = nullptr;
            for (const auto& sprite : game->getShoppingList())
                if (!wanted && g < 38) wanted = game->shelfItemOfKind(sprite->getTag());
            if (wanted) {
                const Vec2 at = onScreen(wanted);
                if (at.x < 60 || at.x > 1220 || !pickPoint(wanted, from)) {
                    const Vec2 arrow = at.x > 640 ? kForward : kBack;
                    s.press(arrow.x, arrow.y);
                    s.frames(40);
                    s.release(arrow.x, arrow.y);
                    return;
                }
            }
            const Vec2 to = g < 42 ? kInCart : soak.point();
            s.drag(soak.awayFromHome(from), to, 4);
        } else if (g < 52) {
            // A second finger taps while the first is held.
            const Vec2 first = soak.point();
            s.press(first.x, first.y);
            s.tap(soak.point(), harness::Finger{1});
            s.release(first.x, first.y);
        } else {
            s.tap(soak.point());
        }
        ASSERT_EQ(s.first<Marvo_ShoppingLayer>(), game) << "left the game at step " << step;
        if (game->getListKinds() != list) {
            ++trips;
            list = game->getListKinds();
        }
        const float nearX = game->getNearBackdrop()->getPositionX();
        ASSERT_GE(nearX, -550);
        ASSERT_LE(nearX, 640);
        ASSERT_LE(game->getCartContents().size(), 6u);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(soak.mostNodes(), 400u);
    EXPECT_GE(s.frameCount(), 10u * 60 * 60);
    EXPECT_GE(trips, 3);  // the child filled the cart again and again

    // Leaving releases the whole shop: the layer, its items and its sheet.
    const size_t texturesBefore = stage::TextureCache::getInstance()->cachedCount();
    s.back();
    s.advance(1.2);
    EXPECT_EQ(s.first<Marvo_ShoppingLayer>(), nullptr);
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s188thing0001.png"));
    EXPECT_FALSE(
        stage::TextureCache::getInstance()->textureForKey("s188supermarket/images/s188bg1.png"));
    // The loading screen meanwhile preloads the map's pictures; those do not count.
    size_t preloaded = 0;
    if (auto* loading = s.first<SKLoading>())
        if (loading->getPreload()) preloaded = loading->getPreload()->heldCount();
    EXPECT_LT(stage::TextureCache::getInstance()->cachedCount() - preloaded, texturesBefore);
}

}  // namespace
