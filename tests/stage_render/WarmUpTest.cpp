#include "RenderFixture.h"
#include "stage/render/Texture2D.h"

using namespace stage;

// A new renderer's first frames also prime the driver; the frames must look and count the same
// as any other, and the priming must let its pictures go once it is through.
TEST_F(RenderTest, TheDriversWarmUpFramesShowAndCountOnlyTheScene) {
    const size_t texturesBefore = Texture2D::liveCount();
    for (int frame = 0; frame < 40; ++frame) {
        renderer_->beginFrame(Size(1280, 768));
        renderer_->fillRect(AffineTransform(), Rect(100, 100, 50, 50), Color4B(0, 0, 255, 255));
        renderer_->endFrame();
        EXPECT_EQ(renderer_->drawCallsThisFrame(), 1u) << "frame " << frame;
        // The warm-up's triangles lie along the bottom-left corner's diagonal.
        for (float p : {0.f, 0.5f, 1.f, 2.f, 3.f, 4.f})
            EXPECT_TRUE(near(renderer_->readPixel(p, p), Color4B(0, 0, 0, 255)))
                << "frame " << frame << " at " << p;
        EXPECT_TRUE(near(renderer_->readPixel(120, 120), Color4B(0, 0, 255, 255)));
    }
    EXPECT_LE(Texture2D::liveCount(), texturesBefore);
}
