#include <GLES2/gl2.h>

#include "RenderFixture.h"
#include "stage/render/Vertex.h"
#include "stage/sprite/Sprite.h"

using namespace stage;

TEST_F(RenderTest, FillRectPremultipliesOpacityAndKeepsTheAnchorOfTheTransform) {
    auto fb = Framebuffer::create(64, 64);
    renderer_->pushTarget(fb.get());
    // Half-transparent red on transparent black stores premultiplied colour.
    renderer_->fillRect(AffineTransform::translation(10, 10), Rect(0, 0, 20, 20),
                        Color4B(255, 0, 0, 128));
    // Red is stored as 255 * 128 / 255 = 128, equal to the alpha; unpremultiplied storage would
    // leave 255 here.
    EXPECT_TRUE(near(renderer_->readPixel(15, 15), Color4B(128, 0, 0, 128)));
    EXPECT_TRUE(near(renderer_->readPixel(5, 5), Color4B(0, 0, 0, 0)));
    // Origin bottom left: the rect covers y 10..30 from the bottom.
    EXPECT_TRUE(near(renderer_->readPixel(15, 29), Color4B(128, 0, 0, 128)));
    // Just above the top edge at 10 + 20 = 30. With y counted from the top, the rect would cover
    // other rows and this pair of reads would fail.
    EXPECT_TRUE(near(renderer_->readPixel(15, 31), Color4B(0, 0, 0, 0)));
    renderer_->popTarget();
}

TEST_F(RenderTest, ScreenStretchesTheDesignSpaceOnEachAxis) {
    // The scale becomes 640 / 1280 = 0.5 across and 192 / 768 = 0.25 up, so the design point
    // (1200, 700) is read from screen pixel (600, 175).
    renderer_->setFrameSize(640, 192);  // half as wide, a quarter as high
    renderer_->beginFrame(Size(1280, 768));
    renderer_->fillRect(AffineTransform(), Rect(1000, 600, 280, 168), Color4B(0, 255, 0, 255));
    renderer_->endFrame();
    // Design reads map through the stretch; pixels outside stay black.
    EXPECT_TRUE(near(renderer_->readPixel(1200, 700), Color4B(0, 255, 0, 255)));
    // Maps to column 450, left of the green area that starts at 500. The cleared screen is opaque,
    // hence alpha 255, unlike the transparent framebuffers of the other tests.
    EXPECT_TRUE(near(renderer_->readPixel(900, 700), Color4B(0, 0, 0, 255)));
    int w = 0, h = 0;
    // Returned as RGBA bytes, so a channel sits at (row * width + column) * 4 + channel, and the +
    // 1 below picks green.
    auto px = renderer_->readTargetPixels(&w, &h);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 192);
    // Top-right corner pixel (rows from the top) is green: 1000/2 = 500.., 600/4 = 150.. from the
    // bottom.
    EXPECT_EQ(px[(0 * 640 + 639) * 4 + 1], 255);
    // Column 499 is the last one before the green edge at 500, so a shift of one pixel to the left
    // would be caught.
    EXPECT_EQ(px[(0 * 640 + 499) * 4 + 1], 0);
}

TEST_F(RenderTest, ScissorsNestByIntersection) {
    auto fb = Framebuffer::create(100, 100);
    renderer_->pushTarget(fb.get());
    renderer_->pushScissor(Rect(0, 0, 50, 100));
    // Reaches past the first rect on the right; the overlap of the two is x 25..50, y 0..50.
    renderer_->pushScissor(Rect(25, 0, 75, 50));
    renderer_->fillRect(AffineTransform(), Rect(0, 0, 100, 100), Color4B(255, 255, 255, 255));
    renderer_->popScissor();
    renderer_->popScissor();
    // The fill stays clipped by the scissors in force when it was issued, though both are popped
    // by now. Of the four points only this one lies in both rects. (60, 30) lies in the second
    // alone and would turn white if the inner scissor replaced the outer.
    EXPECT_TRUE(near(renderer_->readPixel(30, 30), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(renderer_->readPixel(10, 30), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(near(renderer_->readPixel(60, 30), Color4B(0, 0, 0, 0)));
    EXPECT_TRUE(near(renderer_->readPixel(30, 60), Color4B(0, 0, 0, 0)));
    renderer_->popTarget();
}

TEST_F(RenderTest, QuadsOfOneTextureAndBlendShareADrawCall) {
    writeSolidPng("a.png", 4, 4, Color4B(255, 255, 255, 255));
    writeSolidPng("b.png", 4, 4, Color4B(255, 255, 255, 255));
    auto a = TextureCache::getInstance()->addImage("a.png");
    // The same pixels as a.png but a separate texture, so any split in the batch comes from the
    // texture and not from the picture.
    auto b = TextureCache::getInstance()->addImage("b.png");
    ASSERT_TRUE(a && b);
    // The values run x, y, four colour bytes, then texture coordinates. The bottom corners have 1
    // as the last value because picture rows start at the top.
    const Vertex v[4] = {{0, 0, 255, 255, 255, 255, 0, 1},
                         {4, 0, 255, 255, 255, 255, 1, 1},
                         {0, 4, 255, 255, 255, 255, 0, 0},
                         {4, 4, 255, 255, 255, 255, 1, 0}};
    // Two triangles sharing the edge between corners 1 and 2, both wound counterclockwise.
    const uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
    renderer_->beginFrame(Size(1280, 768));
    for (int i = 0; i < 10; ++i) renderer_->drawTriangles(a.get(), v, 4, idx, 6, BlendMode::Normal);
    renderer_->drawTriangles(b.get(), v, 4, idx, 6, BlendMode::Normal);
    renderer_->drawTriangles(b.get(), v, 4, idx, 6, BlendMode::Additive);
    renderer_->endFrame();
    // Ten quads of `a` make one call, `b` with normal blending a second, and the same texture with
    // additive blending a third.
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 3u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The screen's clear waits for the frame's first draw and is left out when that draw covers
// the screen opaquely: the frames must look as if it had been sent, also when a render target
// is drawn into first.
TEST_F(RenderTest, EveryFrameStartsFromBlackWhateverItDrawsFirst) {
    const Rect whole(0, 0, 1280, 768), left(0, 0, 640, 768), small(0, 0, 10, 10);
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 255);
    auto fb = Framebuffer::create(20, 20);
    ASSERT_NE(fb, nullptr);
    renderer_->beginFrame(Size(1280, 768));
    renderer_->fillRect(AffineTransform(), whole, red);  // covers: no clear needed
    renderer_->endFrame();
    EXPECT_TRUE(near(renderer_->readPixel(1000, 300), red));

    renderer_->beginFrame(Size(1280, 768));
    renderer_->pushTarget(fb.get());
    renderer_->fillRect(AffineTransform(), small, green);
    renderer_->popTarget();
    renderer_->fillRect(AffineTransform(), left, blue);
    renderer_->endFrame();
    EXPECT_TRUE(near(renderer_->readPixel(100, 300), blue));
    EXPECT_TRUE(near(renderer_->readPixel(1000, 300), Color4B(0, 0, 0, 255)));
    renderer_->pushTarget(fb.get());
    EXPECT_TRUE(near(renderer_->readPixel(5, 5), green));
    renderer_->popTarget();

    renderer_->beginFrame(Size(1280, 768));  // nothing drawn at all
    renderer_->endFrame();
    EXPECT_TRUE(near(renderer_->readPixel(100, 300), Color4B(0, 0, 0, 255)));

    // A first draw that covers part of the screen: the rest of the last frame is gone.
    for (const Rect& first : {whole, left}) {
        renderer_->beginFrame(Size(1280, 768));
        renderer_->fillRect(AffineTransform(), first, first.size.width > 640 ? red : blue);
        renderer_->endFrame();
    }
    EXPECT_TRUE(near(renderer_->readPixel(100, 300), blue));
    EXPECT_TRUE(near(renderer_->readPixel(1000, 300), Color4B(0, 0, 0, 255)));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheWholeFrame) {
    renderer_->beginFrame(Size(1280, 768));
    renderer_->fillRect(AffineTransform(), Rect(0, 0, 640, 768), Color4B(0, 0, 255, 255));
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->saveScreenshot(path("shot.png")));
    Image img = Image::loadFile(path("shot.png"));
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 768);
    // Row 384 is the middle of the picture; columns 100 and 1000 lie on either side of the blue
    // edge at 640.
    const uint8_t* left = &img.rgba[(384 * 1280 + 100) * 4];
    const uint8_t* right = &img.rgba[(384 * 1280 + 1000) * 4];
    EXPECT_EQ(left[2], 255);
    EXPECT_EQ(right[2], 0);
    // The half that was not drawn is saved as opaque black, not as transparent.
    EXPECT_EQ(right[3], 255);
}

// A sprite faded out to nothing costs no draw; one barely there still draws.
TEST_F(RenderTest, AFullyFadedSpriteIsNotDrawn) {
    writeSolidPng("w.png", 8, 8, Color4B(255, 255, 255, 255));
    auto parent = Node::create();
    auto faded = Sprite::create("w.png");
    auto faint = Sprite::create("w.png");
    ASSERT_TRUE(faded && faint);
    faded->setOpacity(0);
    // The lowest opacity above zero, 1 of 255, marks the other side of the limit: nearly
    // invisible, but it must still be drawn.
    faint->setOpacity(1);
    faint->setBlendMode(BlendMode::Additive);  // a call of its own
    parent->addChild(faded);
    parent->addChild(faint);
    renderer_->beginFrame(Size(1280, 768));
    parent->visit(*renderer_, AffineTransform(), true);
    renderer_->endFrame();
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 1u);
    faded->setOpacity(255);
    renderer_->beginFrame(Size(1280, 768));
    parent->visit(*renderer_, AffineTransform(), true);
    renderer_->endFrame();
    // With both visible the count is two, which shows that the single call above came from
    // skipping the faded sprite and not from merging the two into one batch.
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 2u);
}

// Opacity is judged by the texels a draw samples, not by its picture: the solid half of a sheet
// whose other half is see-through is drawn unblended (a batch of its own beside the see-through
// half), unless the filter of a stretched draw reaches the see-through texels at its edge.
TEST_F(RenderTest, ADrawOfOnlySolidTexelsIsDrawnUnblended) {
    writePng("half.png", 64, 32,
             [](int x, int) { return Color4B(200, 100, 50, x < 32 ? 255 : 128); });
    struct Case {
        const char* what;
        Rect solid;
        float scale;  // of both draws: 1 samples each texel once, 1.5 filters
        bool withSeeThrough;
        unsigned calls;
    } cases[] = {
        {"solid half beside the see-through half", Rect(0, 0, 32, 32), 1, true, 2},
        {"solid half twice", Rect(0, 0, 32, 32), 1, false, 1},
        {"solid half stretched: its filter reads the next column", Rect(0, 0, 32, 32), 1.5f, true,
         1},
        {"solid middle stretched", Rect(4, 0, 24, 32), 1.5f, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto parent = Node::create();
        auto solid = Sprite::create("half.png", k.solid);
        auto other = Sprite::create("half.png", Rect(k.withSeeThrough ? 32 : 0, 0, 32, 32));
        ASSERT_TRUE(solid && other);
        solid->setPosition(100, 100);
        other->setPosition(300, 100);
        for (auto* s : {solid.get(), other.get()}) {
            s->setScaleX(k.scale);
            parent->addChild(s == solid.get() ? solid : other);
        }
        renderer_->beginFrame(Size(1280, 768));
        parent->visit(*renderer_, AffineTransform(), true);
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsThisFrame(), k.calls);
    }
}

// A sparse picture stretched or turned (so filtered) is drawn only inside scissors around its
// parts, and every pixel comes out as on the plain path: specks at the edge of a band of rows
// (the filter reads across it when stretched upright), mirrored, and inside a clip of its own.
TEST_F(RenderTest, AStretchedSparsePictureIsDrawnOnlyAroundItsParts) {
    struct Speck {
        int x0, y0, x1, y1;
    };
    // At the edge of a band of rows, of a cell of columns, and in the picture's corners.
    const Speck specks[] = {{40, 13, 43, 16}, {100, 16, 103, 19},  {44, 60, 48, 64},
                            {61, 77, 64, 80}, {0, 0, 3, 3},        {125, 0, 128, 3},
                            {0, 125, 3, 128}, {125, 125, 128, 128}};
    writePng("specks.png", 128, 128, [&](int x, int y) {
        for (const Speck& s : specks)
            if (x >= s.x0 && x < s.x1 && y >= s.y0 && y < s.y1) return Color4B(250, 40, 90, 200);
        return Color4B(0, 0, 0, 0);
    });
    struct Case {
        const char* what;
        float scaleX, scaleY;
        bool clipped;
        float turn = 0;
    } cases[] = {
        {"stretched", 3, 3, false},
        {"mirrored and squashed", -2.5f, 1.75f, false},
        {"inside a clip", 3, 3, true},
        {"turned", 3, 2.5f, false, 33},
        {"turned, mirrored, inside a clip", -3, 3, true, 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto sprite = Sprite::create("specks.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(500.3f, 380.6f);
        sprite->setScaleX(k.scaleX);
        sprite->setScaleY(k.scaleY);
        sprite->setRotation(k.turn);
        std::vector<uint8_t> frames[2];
        renderer_->setCountingPixels(true);
        for (const bool fast : {false, true}) {
            renderer_->setFastPath(fast);
            renderer_->beginFrame(Size(1280, 768));
            renderer_->fillRect(AffineTransform(), Rect(0, 0, 1280, 768), Color4B(20, 90, 60, 255));
            if (k.clipped) renderer_->pushScissor(Rect(430, 330, 120, 55));
            sprite->visit(*renderer_, AffineTransform(), true);
            if (k.clipped) renderer_->popScissor();
            renderer_->endFrame();
            int w = 0, h = 0;
            frames[fast] = renderer_->readTargetPixels(&w, &h);
        }
        // The backdrop, then each part (outside the clip, none).
        EXPECT_GT(renderer_->drawCallsThisFrame(), k.clipped ? 1u : 3u);
        const double quad = 128 * 128 * std::fabs(k.scaleX * k.scaleY);
        EXPECT_LT(renderer_->pixelsShadedThisFrame() - 1280 * 768, quad / 2);
        ASSERT_EQ(frames[0].size(), frames[1].size());
        size_t differ = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[1][i];
        EXPECT_EQ(differ, 0u);
    }
}
