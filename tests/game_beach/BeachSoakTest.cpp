// Ten simulated minutes of random play on the beach: drags of the detector (many of them held
// over buried things), taps on the buttons, shells and sand, lost touches and the back key
// (the beach is opened again after each). Runs in the sanitizer build like every test; nothing
// is drawn.
#include "BeachFixture.h"
#include "harness/GameSoak.h"

using namespace beachtest;

namespace {

class BeachSoak : public BeachTest {};

TEST_F(BeachSoak, TenMinutesOfRandomPlayStayBoundedAndLeaveNothingBehind) {
    const size_t texturesBefore = stage::TextureCache::liveCount();
    open({});
    harness::GameSoak soak(s, 20261224);
    size_t mostSand = 0, found = 0, hunts = 0, visits = 1;
    const int stepFrames = static_cast<int>(0.2 / Scenario::kFrame);

    // One gesture every 0.2 s, or longer when the gesture itself takes longer.
    soak.play(10, 0, 1, [&](int) {
        const unsigned start = s.frameCount();
        const int g = soak.below(200);
        const size_t sandBefore = game->getSandThings().size();
        if (g < 2) {
            s.back();
            s.advance(2.8);
            ASSERT_EQ(s.first<ZQSandBeach>(), nullptr);
            ASSERT_FALSE(stage::SpriteFrameCache::getInstance()->hasFrame("s189thing1.png"));
            open({});
            ++visits;
            return;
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
            s.drag(tool()->getPosition(), soak.point(), 6);
        } else if (g < 120) {
            s.tap(kHintButton);
        } else if (g < 130) {
            s.tap(kWeatherAt);
        } else if (g < 145) {
            s.tap(g % 2 ? game->getShellA()->getPosition() : game->getShellB()->getPosition());
        } else {
            s.tap(soak.point());
        }
        ASSERT_NE(s.first<ZQSandBeach>(), nullptr) << "left the beach at frame " << s.frameCount();
        const size_t sandAfter = game->getSandThings().size();
        if (sandAfter < sandBefore) found += sandBefore - sandAfter;
        if (sandAfter > sandBefore) ++hunts;
        const int used = static_cast<int>(s.frameCount() - start);
        if (used < stepFrames) s.frames(stepFrames - used);
        mostSand = std::max(mostSand, game->getSandThings().size());
        for (const auto& ring : game->getSwimRings()) ASSERT_LE(ring->getChildren().size(), 1u);
        if (s.audio().size() > 5000) s.clearAudio();
    });
    ASSERT_FALSE(HasFatalFailure());
    const size_t mostNodes = soak.mostNodes();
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
