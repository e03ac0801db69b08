// Ten simulated minutes of random play: taps, drags from the shelves, arrow holds and back keys
// (which are answered by staying: the soak replaces the way out). Nothing is drawn.
#include <algorithm>
#include <random>

#include "SKLoading.h"
#include "ShoppingFixture.h"

using namespace shoppingtest;

namespace {

// The home button would end the game; the soak stays in it.
Vec2 awayFromHome(Vec2 p) {
    if (p.x < 150 && p.y > 620) p.y = 500;
    return p;
}

TEST_F(ShoppingTest, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    open();
    std::mt19937 fingers(20261224);
    std::uniform_real_distribution<float> x(0, 1280), y(0, 768);
    std::uniform_int_distribution<int> gesture(0, 99);
    size_t mostNodes = 0;
    int trips = 0;
    std::vector<int> list = game->getListKinds();

    const int steps = 10 * 60 * 4;  // one gesture every 0.25 s
    for (int i = 0; i < steps; ++i) {
        const int g = gesture(fingers);
        if (g < 10) {
            // Hold an arrow for a while, sometimes sliding off.
            const Vec2 arrow = g < 6 ? kForward : kBack;
            s.press(arrow.x, arrow.y);
            s.frames(static_cast<int>(gesture(fingers)));
            if (g % 2) s.move(arrow.x, arrow.y + 200);
            s.release(arrow.x, arrow.y);
        } else if (g < 50) {
            // Most of the time a listed kind: picked where it is solid if it is in view, else
            // the child walks towards it; otherwise any item, from the middle of its box.
            const auto& items = game->getShelfItems();
            ObjSprite* item = items[static_cast<size_t>(gesture(fingers)) % items.size()].get();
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
                    continue;
                }
            }
            const Vec2 to = g < 42 ? kInCart : awayFromHome(Vec2(x(fingers), y(fingers)));
            s.drag(awayFromHome(from), to, 4);
        } else if (g < 52) {
            // A second finger taps while the first is held.
            const Vec2 first = awayFromHome(Vec2(x(fingers), y(fingers)));
            s.press(first.x, first.y);
            const Vec2 second = awayFromHome(Vec2(x(fingers), y(fingers)));
            s.tap(second, harness::Finger{1});
            s.release(first.x, first.y);
        } else {
            s.tap(awayFromHome(Vec2(x(fingers), y(fingers))));
        }
        ASSERT_EQ(s.first<Marvo_ShoppingLayer>(), game) << "left the game at step " << i;
        s.frames(std::max(1, static_cast<int>(0.25 / Scenario::kFrame) - 6));
        if (game->getListKinds() != list) {
            ++trips;
            list = game->getListKinds();
        }
        if (i % 40 == 0) {
            size_t nodes = 0;
            s.visit([&](stage::Node*) { ++nodes; });
            mostNodes = std::max(mostNodes, nodes);
            const float nearX = game->getNearBackdrop()->getPositionX();
            ASSERT_GE(nearX, -550);
            ASSERT_LE(nearX, 640);
            ASSERT_LE(game->getCartContents().size(), 6u);
        }
    }
    EXPECT_LE(mostNodes, 400u);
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
