/*
 * Draws sprites, sheets, progress timers and render textures from small generated PNGs, then
 * compares single pixels with expected premultiplied colours. Each test writes its pictures first,
 * because creating a sprite needs the file, and a sheet must be added before its frames are looked
 * up by name. Probe points count y upwards from the bottom left, while the picture callbacks count
 * rows downwards from the top, so row 0 of a picture lands at the highest y. Most probes sit where
 * a plausible mistake, such as a wrong turn or order, would give another colour.
 */
#include "RenderFixture.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/sprite/ProgressTimer.h"
#include "stage/sprite/RenderTexture.h"
#include "stage/sprite/Sprite.h"
#include "stage/sprite/SpriteBatchNode.h"

using namespace stage;

namespace {

// kNone serves both as a clear texel in the test pictures and as the expected value where nothing
// was drawn.
const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kNone(0, 0, 0, 0);

}  // namespace

TEST_F(RenderTest, TintAndOpacityMultiplyThePicture) {
    writeSolidPng("w.png", 10, 10, Color4B(255, 255, 255, 255));
    writeSolidPng("half.png", 10, 10, Color4B(200, 100, 50, 128));
    // Alpha is texel alpha times opacity, and each channel is texel times tint times that alpha.
    // In the last row alpha is 128 * 128 / 255 = 64, red 200 * 64 / 255 = 50, green 0 through the
    // tint, and blue 50 * 64 / 255 = 12.5, expected as 13.
    struct Case {
        const char* file;
        Color3B tint;
        uint8_t opacity;
        Color4B want;  // premultiplied, as stored in the target
    } cases[] = {
        {"w.png", Color3B(255, 255, 255), 255, Color4B(255, 255, 255, 255)},
        {"w.png", Color3B(255, 128, 0), 255, Color4B(255, 128, 0, 255)},
        {"w.png", Color3B(255, 255, 255), 128, Color4B(128, 128, 128, 128)},
        {"w.png", Color3B(0, 255, 128), 64, Color4B(0, 64, 32, 64)},
        {"half.png", Color3B(255, 255, 255), 255, Color4B(100, 50, 25, 128)},
        {"half.png", Color3B(255, 0, 255), 128, Color4B(50, 0, 13, 64)},
    };
    for (const Case& c : cases) {
        auto s = Sprite::create(c.file);
        ASSERT_NE(s, nullptr);
        s->setPosition(50, 50);
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        EXPECT_TRUE(near(drawAndRead(*s, Vec2(50, 50)), c.want))
            << c.file << " opacity " << int(c.opacity);
    }
}

TEST_F(RenderTest, FlipMirrorsThePictureInPlace) {
    // Left half red, right half blue; top half (rows from the top) opaque, bottom half clear.
    writePng("lr.png", 20, 20, [](int x, int y) {
        Color4B c = x < 10 ? kRed : kBlue;
        if (y >= 10) c = kNone;
        return c;
    });
    auto s = Sprite::create("lr.png");
    s->setPosition(50, 50);  // covers 40..60 on both axes
    // In order: the opaque top-left, the opaque top-right and the clear bottom-left quarter. A
    // horizontal flip swaps the first two; a vertical flip swaps the first and the last.
    const std::vector<Vec2> probes = {Vec2(45, 55), Vec2(55, 55), Vec2(45, 45)};
    auto plain = drawAndRead(*s, probes);
    EXPECT_TRUE(near(plain[0], kRed));
    EXPECT_TRUE(near(plain[1], kBlue));
    EXPECT_TRUE(near(plain[2], kNone));
    s->setFlipX(true);
    auto fx = drawAndRead(*s, probes);
    EXPECT_TRUE(near(fx[0], kBlue));
    EXPECT_TRUE(near(fx[1], kRed));
    // Undone first, so that the left side is red again and the last probe shows the vertical flip
    // alone.
    s->setFlipX(false);
    s->setFlipY(true);
    auto fy = drawAndRead(*s, probes);
    EXPECT_TRUE(near(fy[0], kNone));
    EXPECT_TRUE(near(fy[2], kRed));
    EXPECT_EQ(s->getContentSize(), Size(20, 20));
}

TEST_F(RenderTest, RotationTurnsClockwiseAboutTheAnchor) {
    writeSolidPng("bar.png", 40, 10, Color4B(255, 255, 255, 255));
    auto bar = Sprite::create("bar.png");
    bar->setAnchorPoint(Vec2(0, 0.5f));
    bar->setPosition(100, 100);
    bar->setRotation(90);  // clockwise: the bar now points down from (100, 100)
    // Unturned, the bar covers x 100..140, y 95..105; turned, it covers x 95..105, y 60..100. The
    // second probe would be white after a counter-clockwise turn, the third after no turn.
    auto px = drawAndRead(*bar, {Vec2(100, 70), Vec2(100, 130), Vec2(130, 100)});
    EXPECT_TRUE(near(px[0], kWhite));
    EXPECT_TRUE(near(px[1], kNone));
    EXPECT_TRUE(near(px[2], kNone));

    // About the centre: a quarter turn keeps the centre and swaps the extents.
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Now x 95..105, y 80..120. The point (118, 100) lies inside the unturned bar only.
    px = drawAndRead(*bar, {Vec2(100, 100), Vec2(100, 118), Vec2(118, 100)});
    EXPECT_TRUE(near(px[0], kWhite));
    EXPECT_TRUE(near(px[1], kWhite));
    EXPECT_TRUE(near(px[2], kNone));
}

TEST_F(RenderTest, ZOrderThenArrivalDecidesWhatIsOnTop) {
    writeSolidPng("r.png", 20, 20, kRed);
    writeSolidPng("b.png", 20, 20, kBlue);
    auto root = Node::create();
    auto red = Sprite::create("r.png");
    auto blue = Sprite::create("b.png");
    red->setPosition(50, 50);
    blue->setPosition(55, 50);
    // Red spans x 40..60 and blue 45..65, so both cover x = 52. Red arrives first but has the
    // higher z, so arrival order alone would give blue.
    root->addChild(red, 1);
    root->addChild(blue, 0);
    EXPECT_TRUE(near(drawAndRead(*root, Vec2(52, 50)), kRed));
    // Equal z: the later arrival is on top.
    auto late = Sprite::create("b.png");
    late->setPosition(45, 50);
    root->addChild(late, 1);
    EXPECT_TRUE(near(drawAndRead(*root, Vec2(52, 50)), kBlue));
    // A child below zero draws under its parent's own picture.
    auto under = Sprite::create("b.png");
    under->setPosition(10, 10);
    red->addChild(under, -1);
    // Draws red's subtree instead of root, since the late blue sprite spans x 35..55 and would
    // cover this point too.
    EXPECT_TRUE(near(drawAndRead(*red, Vec2(50, 50)), kRed));
}

TEST_F(RenderTest, SheetFrameSpritesShowTheirRectangle) {
    // Three 10-wide stripes: red, white, blue.
    writePng("sheet.png", 30, 10, [](int x, int) {
        return x < 10 ? kRed : x < 20 ? kWhite : kBlue;
    });
    writeSheet("sheet.plist", "sheet.png",
               {{"s1.png", 0, 0, 10, 10}, {"s2.png", 10, 0, 10, 10}, {"s3.png", 20, 0, 10, 10}});
    ASSERT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"), 3u);
    auto batch = SpriteBatchNode::create("sheet.png");
    ASSERT_NE(batch, nullptr);
    auto s = Sprite::createWithSpriteFrameName("s2.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    s->setPosition(50, 50);
    // The sprite is drawn through the batch from here on: the probes below visit the batch, not
    // the sprite.
    batch->addChild(s);
    // Sampling well inside and near the edges shows no colour of the neighbours.
    for (Vec2 p : {Vec2(50, 50), Vec2(46, 46), Vec2(54, 54)})
        EXPECT_TRUE(near(drawAndRead(*batch, p), kWhite, 8)) << p.x << "," << p.y;
    s->setDisplayFrame(SpriteFrameCache::getInstance()->spriteFrameByName("s3.png"));
    EXPECT_TRUE(near(drawAndRead(*batch, Vec2(50, 50)), kBlue));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("s3.png")));

    // Emptied so that the name found below can only come from this failed lookup.
    Log::clear();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("s9.png"), nullptr);
    EXPECT_TRUE(logged("s9.png"));
}

TEST_F(RenderTest, ASheetWithoutATextureNameUsesThePngOfItsOwnName) {
    // The extension may only be looked for after the last slash: cutting "v1.2/sheet" at its last
    // dot would give "v1.png".
    const struct {
        const char* plist;
        const char* texture;
    } cases[] = {
        {"v1.2/sheet.plist", "v1.2/sheet.png"},
        {"v1.2/sheet", "v1.2/sheet.png"},  // a dot in the folder is not the extension
        {"plain", "plain.png"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh name per row (f0.png, f1.png, f2.png) keeps a lookup from finding a frame that
        // an earlier row left in the shared cache.
        const std::string frame = "f" + std::to_string(n++) + ".png";
        writeSolidPng(c.texture, 4, 4, kRed);
        writeSheet(c.plist, "", {{frame.c_str(), 0, 0, 4, 4}});
        EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(c.plist), 1u) << c.plist;
        auto f = SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        ASSERT_NE(f, nullptr) << c.plist;
        EXPECT_EQ(f->getTexture()->name(), c.texture) << c.plist;
    }
}

TEST_F(RenderTest, ProgressBarsGrowFromTheirMidpoint) {
    writeSolidPng("p.png", 100, 100, kWhite);
    auto timer = ProgressTimer::create(Sprite::create("p.png"));
    ASSERT_NE(timer, nullptr);
    timer->setPosition(100, 100);  // covers 50..150
    timer->setType(ProgressTimer::Type::Bar);
    // Set once and kept for every bar row; only midpoint and rate change. An axis with rate 0
    // stays at full extent, which is why the first row is filled at y 60 and y 140.
    timer->setPercentage(50);

    struct Case {
        Vec2 midpoint, rate;
        std::vector<Vec2> filled, empty;
    } cases[] = {
        // From the centre, horizontally: the middle half (x 75..125).
        {Vec2(0.5f, 0.5f),
         Vec2(1, 0),
         {Vec2(80, 60), Vec2(120, 140)},
         {Vec2(70, 100), Vec2(130, 100)}},
        // From the bottom up: the lower half (y 50..100).
        {Vec2(0, 0), Vec2(0, 1), {Vec2(55, 55), Vec2(145, 95)}, {Vec2(100, 105), Vec2(60, 140)}},
        // Both axes from the centre: the middle half of each.
        {Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         {Vec2(100, 100), Vec2(80, 120)},
         {Vec2(70, 100), Vec2(100, 130)}},
    };
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        for (Vec2 p : c.filled)
            EXPECT_TRUE(near(drawAndRead(*timer, p), kWhite)) << p.x << "," << p.y;
        for (Vec2 p : c.empty)
            EXPECT_TRUE(near(drawAndRead(*timer, p), kNone)) << p.x << "," << p.y;
    }

    // Radial, a quarter: the sweep runs clockwise from twelve o'clock (the top-right quarter).
    timer->setType(ProgressTimer::Type::Radial);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setPercentage(25);
    // The top-left probe would be white if the sweep ran counter-clockwise, the bottom-right one
    // if it went past a quarter.
    EXPECT_TRUE(near(drawAndRead(*timer, Vec2(130, 130)), kWhite));
    EXPECT_TRUE(near(drawAndRead(*timer, Vec2(70, 130)), kNone));
    EXPECT_TRUE(near(drawAndRead(*timer, Vec2(130, 70)), kNone));
    timer->setPercentage(0);
    EXPECT_TRUE(near(drawAndRead(*timer, Vec2(130, 130)), kNone));
}

TEST_F(RenderTest, RenderTextureSavesAPngThatReadsBack) {
    writePng("quad.png", 4, 4, [](int x, int y) {
        return x < 2 ? (y < 2 ? kRed : kBlue) : (y < 2 ? kWhite : Color4B(0, 255, 0, 128));
    });
    auto rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    auto s = Sprite::create("quad.png");
    // With the anchor at the corner and no position set, the 4 x 4 picture fills the 4 x 4 target
    // texel for pixel, so exact reads are possible.
    s->setAnchorPoint(Vec2(0, 0));
    ASSERT_TRUE(rt->beginWithClear(0, 0, 0, 0));
    rt->visit(*s);
    rt->end();
    // Origin bottom left: the picture's top-left red quarter is at y 2..4.
    EXPECT_TRUE(near(rt->readPixel(0, 3), kRed, 0));
    EXPECT_TRUE(near(rt->readPixel(0, 0), kBlue, 0));
    EXPECT_TRUE(near(rt->readPixel(3, 0), Color4B(0, 128, 0, 128), 1));  // premultiplied

    ASSERT_TRUE(rt->saveToFile("shot.png"));  // into the writable folder
    Image img = Image::loadFile(path("writable/shot.png"));
    ASSERT_EQ(img.width, 4);
    Image src = Image::loadFile(path("quad.png"));
    ASSERT_EQ(img.rgba.size(), src.rgba.size());
    // Both files pass through the same loader, so bytes match only if saving puts the top row
    // first and undoes the premultiplication. The margin of 2 allows for rounding in the
    // half-transparent quarter.
    for (size_t i = 0; i < src.rgba.size(); ++i)
        EXPECT_NEAR(img.rgba[i], src.rgba[i], 2) << "byte " << i;
}

TEST_F(RenderTest, PixelTestReadsTheSpriteWhereItStands) {
    // The hit-test recipe: a design-size target, draw one sprite with its parents' transforms.
    writePng("dot.png", 20, 20, [](int x, int y) { return x < 10 && y < 10 ? kNone : kWhite; });
    auto parent = Node::create();
    parent->setPosition(300, 200);
    parent->setScale(2);
    auto s = Sprite::create("dot.png");
    s->setPosition(50, 50);  // world: centre (400, 300), 40 x 40
    parent->addChild(s);
    auto rt = RenderTexture::create(1280, 768);
    rt->beginWithClear(0, 0, 0, 0);
    // Visits the sprite alone, yet its parent's transform must still count: the centre is 300 + 2
    // * 50 = 400 and 200 + 2 * 50 = 300, covering x 380..420, y 280..320. The probe (410, 290) is
    // 30 from the left and the top, so texel (15, 15), white; (385, 315) falls in texel (2, 2),
    // clear.
    rt->visit(*s);
    EXPECT_TRUE(near(rt->readPixel(410, 290), kWhite));
    EXPECT_TRUE(near(rt->readPixel(385, 315), kNone));  // the clear top-left quarter
    rt->end();
}
