// Ten simulated minutes of random play: drags from the wardrobe and from the lion, taps on the
// arrows, the camera and anywhere, cancelled drags and now and then the back key, after which
// the child comes back into the game. Runs in the sanitizer build like every test; nothing is
// drawn.
#include <set>

#include "DressupFixture.h"
#include "Game/dressup/DressupData.h"
#include "harness/GameSoak.h"
#include "stage/render/TextureCache.h"

using namespace dressuptest;
using namespace dressup;

namespace {

class DressupSoak : public DressupTest {
  protected:
    // The dressing state holds together: one item per place, worn items not in the wardrobe,
    // swimwear never with a top or trousers.
    void checkState(int step) {
        std::set<int> pickable;
        for (const auto& item : game->getClothesArray()) {
            ASSERT_TRUE(pickable.insert(item->getTag()).second)
                << "twice in the wardrobe, step " << step;
            ASSERT_EQ(setOf(item->getTag()), game->getCurInterface()) << step;
        }
        ASSERT_LE(pickable.size(), 8u);
        for (Place place : kPickOrder) {
            const int tag = game->worn(place);
            if (!tag) continue;
            ASSERT_EQ(pickable.count(tag), 0u) << "worn and pickable: " << tag << ", step " << step;
            ASSERT_NE(item(tag), nullptr) << step;
        }
        const int a = game->worn(Place::HandA), b = game->worn(Place::HandB);
        ASSERT_TRUE(a == 0 || a != b) << step;
        if (game->worn(Place::Swimwear)) {
            ASSERT_EQ(game->worn(Place::Top), 0) << step;
            ASSERT_EQ(game->worn(Place::Trousers), 0) << step;
        }
    }
    static bool gameTexturesGone() {
        auto* textures = stage::TextureCache::getInstance();
        return !textures->textureForKey(pic::s184ImgOne_png) &&
               !textures->textureForKey(pic::s184ImgTwo_png);
    }
};

TEST_F(DressupSoak, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    // A renderer so that photos are really taken; frames stay undrawn.
    ASSERT_TRUE(s.canDraw()) << harness::kNoDrawing;
    s.run(stage::Scene::create());
    const size_t texturesBefore = stage::TextureCache::liveCount();
    open();
    harness::GameSoak soak(s, 20241224);
    int leaves = 0, photos = 0, wornMost = 0;

    // One gesture every 0.25 s.
    soak.play(10, static_cast<int>(0.25 / Scenario::kFrame) - 4, 40, [&](int step) {
        const int g = soak.below(1000);
        const auto& wardrobe = game->getClothesArray();
        if (g < 4) {
            s.back();
            s.advance(3.0);  // the fade and the loading screen: the level map
            ASSERT_EQ(s.first<changeClothesLayer>(), nullptr) << "still in the game, step " << step;
            ASSERT_TRUE(gameTexturesGone()) << "step " << step;
            ++leaves;
            game = nullptr;
            open();
            return;
        }
        if (g < 80) {
            s.tap(g % 2 ? kNextArrow : kPrevArrow);
        } else if (g < 100) {
            s.tap(kCamera);
            ++photos;
        } else if (g < 550 && !wardrobe.empty()) {
            const Vec2 from = wardrobe[static_cast<size_t>(g) % wardrobe.size()]->getPosition();
            // Mostly onto the lion, sometimes anywhere.
            const Vec2 to =
                g % 3 ? Vec2(700 + soak.x() / 4, 80 + soak.y() / 2) : Vec2(soak.x(), soak.y());
            s.drag(soak.awayFromHome(from), to, 3);
        } else if (g < 800) {
            std::vector<int> worn;
            for (Place place : kPickOrder)
                if (game->worn(place)) worn.push_back(game->worn(place));
            wornMost = std::max(wornMost, static_cast<int>(worn.size()));
            if (!worn.empty()) {
                const Vec2 from = at(worn[static_cast<size_t>(g) % worn.size()]);
                s.drag(from, Vec2(soak.x(), soak.y()), 3);
            }
        } else if (g < 830 && !wardrobe.empty()) {
            const Vec2 from = wardrobe.front()->getPosition();
            s.press(from.x, from.y);
            s.move(800, 300);
            s.cancel(800, 300);
        } else {
            s.tap(soak.point());
        }
        ASSERT_EQ(s.first<changeClothesLayer>(), game) << "left the game at step " << step;
        checkState(step);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(soak.mostNodes(), 200u);
    EXPECT_GE(s.frameCount(), 10u * 60 * 60);
    EXPECT_GE(leaves, 3);
    EXPECT_GE(photos, 20);
    EXPECT_GE(s.host().count("sendMSG_UpdateMediaImages"), 10u);
    EXPECT_GE(wornMost, 4);  // the drags really dressed the lion

    // Leaving releases the whole game: layer, sheets, the photo and every texture.
    s.run(stage::Scene::create());
    s.frames(2);
    EXPECT_EQ(s.first<changeClothesLayer>(), nullptr);
    EXPECT_TRUE(gameTexturesGone());
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame(frame::s184lion1_png));
    stage::TextureCache::getInstance()->removeUnusedTextures();  // the level map's, if any
    EXPECT_EQ(stage::TextureCache::liveCount(), texturesBefore);
}

}  // namespace
