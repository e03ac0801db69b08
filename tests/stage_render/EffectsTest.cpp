/*
 * Runs animations, progress timers, particles and the liquid effect in a live scene, then checks
 * node state or drawn pixels at chosen moments. The fixture starts a scene on top of the asset
 * folder and renderer prepared by RenderTest. Tests write their own pictures and plists, add nodes
 * to the scene and advance time with frames(). Drawing is separate from time: pixels are produced
 * when a test calls drawAndRead().
 */
#include "RenderFixture.h"
#include "stage/action/ActionComposite.h"
#include "stage/action/Liquid.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"
#include "stage/core/Scene.h"
#include "stage/sprite/Animate.h"
#include "stage/sprite/ParticleSystemQuad.h"
#include "stage/sprite/ProgressTimer.h"
#include "stage/sprite/ProgressTo.h"
#include "stage/sprite/Sprite.h"

using namespace stage;

class EffectsTest : public RenderTest {
  protected:
    void SetUp() override {
        // Has to come first, as it resets the singletons; a scene started before it would be lost
        // with the old Director.
        RenderTest::SetUp();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
    }
    // Advances the scene by n/60 s in fixed steps, whatever the real time. An action's first frame
    // already counts: six frames after runAction() make 0.1 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->mainLoop(1 / 60.f);
    }
    // `extra` lands inside the same dict, which lets each test add its own duration. At 30
    // particles per second and a life of 0.5 s about 15 are alive at once, far below the maximum
    // of 50.
    std::string particleFile(const std::string& extra) const {
        return "<plist version=\"1.0\"><dict>"
               "<key>textureFileName</key><string>spark.png</string>"
               "<key>maxParticles</key><integer>50</integer>"
               "<key>emissionRate</key><real>30</real>"
               "<key>life</key><real>0.5</real><key>lifeVar</key><real>0</real>"
               "<key>speed</key><real>100</real><key>angle</key><real>90</real>"
               "<key>startSize</key><real>8</real><key>endSize</key><real>8</real>"
               "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>"
               "<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>"
               "<key>endColorRed</key><real>1</real><key>endColorGreen</key><real>1</real>"
               "<key>endColorBlue</key><real>1</real><key>endColorAlpha</key><real>1</real>" +
               extra + "</dict></plist>";
    }
    Ptr<Scene> scene_;
};

TEST_F(EffectsTest, AnimateShowsEachFrameForItsDelayAndCanRestore) {
    writePng("anim.png", 30, 10, [](int x, int) {
        return x < 10   ? Color4B(255, 0, 0, 255)
               : x < 20 ? Color4B(0, 255, 0, 255)
                        : Color4B(0, 0, 255, 255);
    });
    writeSheet("anim.plist", "anim.png",
               {{"f1.png", 0, 0, 10, 10}, {"f2.png", 10, 0, 10, 10}, {"f3.png", 20, 0, 10, 10}});
    auto* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("anim.plist");
    // Starts on a frame that is not part of the animation, so the restore at the end can be told
    // apart from simply stopping on the last frame.
    auto s = Sprite::createWithSpriteFrameName("f3.png");
    scene_->addChild(s);
    auto anim = Animation::createWithSpriteFrames(
        {cache->spriteFrameByName("f1.png"), cache->spriteFrameByName("f2.png")}, 0.1f);
    anim->setRestoreOriginalFrame(true);
    auto animate = Animate::create(anim);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.2f);
    s->runAction(animate);
    frames(1);
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f1.png")));
    frames(4);  // 5/60 s
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f1.png")));
    frames(1);  // 0.1 s: the second frame's turn
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f2.png")));
    frames(5);  // 11/60 s
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f2.png")));
    frames(1);  // 0.2 s: over, back to the frame shown before
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f3.png")));

    // Without restore the last frame stays; an empty animation lasts nothing.
    anim->setRestoreOriginalFrame(false);
    s->runAction(Animate::create(anim));
    // 15 frames are 0.25 s, past the end of the 0.2 s animation.
    frames(15);
    EXPECT_TRUE(s->isFrameDisplayed(cache->spriteFrameByName("f2.png")));
    EXPECT_FLOAT_EQ(Animate::create(Animation::create())->getDuration(), 0.f);
}

TEST_F(EffectsTest, ProgressToRunsFromTheCurrentPercentage) {
    writeSolidPng("p.png", 10, 10, Color4B(255, 255, 255, 255));
    auto timer = ProgressTimer::create(Sprite::create("p.png"));
    scene_->addChild(timer);
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(1.f, 60));
    frames(30);
    // Halfway through the second: 20 + (60 - 20) / 2 = 40. The tolerance absorbs rounding in the
    // summed steps.
    EXPECT_NEAR(timer->getPercentage(), 40, 0.5);
    // One frame more than the 60 needed, so rounding cannot leave the action just short of its
    // exact end value.
    frames(31);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60);
    timer->runAction(ProgressFromTo::create(0.5f, 100, 0));
    frames(15);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.5);
    // A full timer given ProgressTo starts again from empty.
    timer->setPercentage(100);
    timer->runAction(ProgressTo::create(1.f, 100));
    // Starting from 100 would leave the value at 100; starting from 0 gives 50 at the halfway
    // point. These 30 frames also outlast the 15 that remained of the ProgressFromTo above.
    frames(30);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.5);
}

TEST_F(EffectsTest, ParticlesEmitAtTheirRateAndRemoveThemselvesWhenDone) {
    writeSolidPng("fx/spark.png", 4, 4, Color4B(255, 255, 255, 255));
    writeFile("fx/burst.plist", particleFile("<key>duration</key><real>0.5</real>"));
    // Queues known values for the game's generator. Had the effect taken one, the arc4random()
    // check below would no longer see the 7.
    Random::script({7, 8, 9});
    auto ps = ParticleSystemQuad::create("fx/burst.plist");
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(ps->getTexture(), nullptr);
    ps->setAutoRemoveOnFinish(true);
    ps->setPosition(100, 100);
    scene_->addChild(ps, 0, 42);
    frames(30);  // 0.5 s at 30 per second
    // 0.5 s x 30 per second = 15, and none has reached the end of its 0.5 s life. One either way
    // allows for rounding at the frame boundary.
    EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), 15, 1);
    EXPECT_EQ(stage::arc4random(), 7u);  // the effect drew none of the game's random numbers
    // Particles rise (angle 90) and keep their birthplace when the emitter moves away.
    ps->setPosition(1000, 700);
    // A particle born at y 100 and rising 100 per second is at y 130 after 0.3 s. Births are about
    // 3.3 apart vertically and particles are 8 wide, so the column has no gap at this point.
    EXPECT_TRUE(near(drawAndRead(*ps, Vec2(100, 130), 1280, 768), Color4B(255, 255, 255, 255)));
    // 70 frames in total are about 1.17 s, past the 1.0 s at which the last particle dies.
    frames(40);  // emission stopped at 0.5 s; the last ones live 0.5 s more
    EXPECT_EQ(scene_->getChildByTag(42), nullptr);
}

TEST_F(EffectsTest, ForeverEmittersKeepGoingAndBadFilesAreRefused) {
    writeFile("fx/rain.plist", particleFile("<key>duration</key><integer>-1</integer>"));
    Log::clear();
    auto ps = ParticleSystemQuad::create("fx/rain.plist");
    ASSERT_NE(ps, nullptr);  // missing texture: plain squares, logged
    EXPECT_TRUE(logged("spark.png"));
    scene_->addChild(ps, 0, 7);
    // Ten seconds, twenty particle lifetimes, so a hidden end to the emission would show up in the
    // count below.
    frames(600);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 10u);
    EXPECT_NE(scene_->getChildByTag(7), nullptr);

    writeFile("fx/broken.plist", "<plist><dict><key>maxParticles</key>");
    for (const char* file : {"fx/broken.plist", "fx/none.plist"}) {
        // Cleared per file, so a message about the first file cannot satisfy the check for the
        // second.
        Log::clear();
        EXPECT_EQ(ParticleSystemQuad::create(file), nullptr) << file;
        EXPECT_TRUE(logged(file)) << file;
    }
}

TEST_F(EffectsTest, LiquidDrawsThroughAGridAndLetsGoAtTheEnd) {
    writeSolidPng("web.png", 200, 200, Color4B(255, 255, 255, 255));
    auto web = Sprite::create("web.png");
    web->setPosition(640, 384);  // covers 540..740 x 284..484
    scene_->addChild(web);
    // The centre, a point just inside the left edge, and one 10 outside it where nothing is drawn.
    const std::vector<Vec2> probes = {Vec2(640, 384), Vec2(541, 300), Vec2(530, 300)};
    const auto plain = drawAndRead(*scene_, probes, 1280, 768);

    web->runAction(Liquid::create(0.5f, Size(32, 24), 1, 0));  // no sway: same picture
    frames(3);
    ASSERT_NE(web->getGrid(), nullptr);
    const auto still = drawAndRead(*scene_, probes, 1280, 768);
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_TRUE(near(still[i], plain[i])) << i;
    // Together with the 3 frames above this is 0.55 s, beyond the 0.5 s duration, so the grid must
    // be released.
    frames(30);
    EXPECT_EQ(web->getGrid(), nullptr);

    // With a large amplitude, an edge pixel moves.
    web->runAction(Liquid::create(1.f, Size(32, 24), 1, 30));
    frames(15);  // t = 0.25: the sine at its crest
    const auto swayed = drawAndRead(*scene_, {Vec2(545, 384), Vec2(735, 384)}, 1280, 768);
    // Both points lie 5 inside an edge and were white, the colour of plain[0]. A sideways shift
    // uncovers one of them, and which one depends on its direction, so a change in either is
    // enough.
    EXPECT_FALSE(near(swayed[0], plain[0]) && near(swayed[1], plain[0]));
}
