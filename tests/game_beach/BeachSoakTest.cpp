// Ten simulated minutes of random play on the beach: drags of the detector (many of them held
// over buried things), taps on the buttons, shells and sand, lost touches and the back key
// (the beach is opened again after each). Runs in the sanitizer build like every test; nothing
// is drawn.
#include <random>

#include "BeachFixture.h"

using namespace beachtest;

namespace {

class BeachSoak : public BeachTest {
  protected:
    // The home button would end the game early; the soak leaves by the back key instead.
    static Vec2 awayFromHome(Vec2 p) {
        if (p.x < 170 && p.y > 620) p.y = 500;
        return p;
    }
    size_t nodes() const {
        size_t n = 0;
        s.visit([&](stage::Node*) { ++n; });
        return n;
    }
};

TEST_F(BeachSoak, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    const size_t texturesBefore = stage::TextureCache::liveCount();
    open({});
    std::mt19937 fingers(20261224);
    std::uniform_real_distribution<float> x(0, 1280), y(0, 768);
    std::uniform_int_distribution<int> gesture(0, 199);
    size_t mostNodes = 0, mostSand = 0, found = 0, hunts = 0, visits = 1;
    constexpr unsigned kTenMinutes = 10 * 60 * 60;
    const int stepFrames = static_cast<int>(0.2 / Scenario::kFrame);

    while (s.frameCount() < kTenMinutes) {
        const unsigned start = s.frameCount();
        const int g = gesture(fingers);
        const size_t sandBefore = game->getSandThings().size();
        if (g < 2) {
            s.back();
            s.advance(2.8);
            ASSERT_EQ(s.first<ZQSandBeach>(), nullptr);
            ASSERT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s189thing1.png"));
            open({});
            ++visits;
            continue;
        }
        if (g < 60 && game->getCanMove() && !game->getSandThings().empty()) {
            // Straight to a buried thing, held there (long enough, or not quite).
            const auto& sand = game->getSandThings();
            const Vec2 target = sand[static_cast<size_t>(g) % sand.size()]->getPosition();
            holdCoilOn(target);
            s.advance(g % 3 ? kRevealDone : 0.5);
            if (g % 7 == 0) {
                const Vec2 at = touchFor(target);
                s.cancel(at.x, at.y);
            } else {
                lift();
            }
        } else if (g < 100) {
            const Vec2 from = tool()->getPosition();
            s.drag(from, awayFromHome(Vec2(x(fingers), y(fingers))), 6);
        } else if (g < 120) {
            s.tap(kHintButton);
        } else if (g < 130) {
            s.tap(kWeatherAt);
        } else if (g < 145) {
            s.tap(g % 2 ? game->getShellA()->getPosition() : game->getShellB()->getPosition());
        } else {
            s.tap(awayFromHome(Vec2(x(fingers), y(fingers))));
        }
        ASSERT_NE(s.first<ZQSandBeach>(), nullptr) << "left the beach at frame " << s.frameCount();
        const size_t sandAfter = game->getSandThings().size();
        if (sandAfter < sandBefore) found += sandBefore - sandAfter;
        if (sandAfter > sandBefore) ++hunts;
        const int used = static_cast<int>(s.frameCount() - start);
        if (used < stepFrames) s.frames(stepFrames - used);
        if (s.frameCount() % 30 < 12) {
            mostNodes = std::max(mostNodes, nodes());
            mostSand = std::max(mostSand, game->getSandThings().size());
            for (const auto& ring : game->getSwimRings()) ASSERT_LE(ring->getChildren().size(), 1u);
        }
        if (s.audio().size() > 5000) s.clearAudio();
    }
    RecordProperty("found", static_cast<int>(found));
    RecordProperty("hunts", static_cast<int>(hunts));
    RecordProperty("visits", static_cast<int>(visits));
    RecordProperty("mostNodes", static_cast<int>(mostNodes));
    EXPECT_LE(mostNodes, 150u);
    EXPECT_LE(mostSand, 6u);
    EXPECT_GE(found, 20u) << "the child found things";
    EXPECT_GE(hunts, 3u) << "hunts ended and began again";
    EXPECT_GE(visits, 2u);

    // Leaving releases the whole beach: sheets, frames and every texture.
    s.back();
    s.advance(2.8);
    EXPECT_EQ(s.first<ZQSandBeach>(), nullptr);
    EXPECT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s189bg1.png"));
    s.run(stage::Scene::create());
    s.frames(2);
    stage::TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(stage::TextureCache::liveCount(), texturesBefore);
}

}  // namespace
