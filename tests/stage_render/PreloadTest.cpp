// Preloading pictures: decoded on a worker, uploaded a few a frame through the director, known
// opaque or not before the first draw; what nobody took is let go.
#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "stage/render/TexturePreloader.h"
#include "stage/sprite/Sprite.h"

namespace {

class PreloadTest : public RenderTest {};

TEST_F(PreloadTest, UploadsThroughTheFrameTasksAndLetsGoWhatNobodyTook) {
    writeSolidPng("pics/a.png", 64, 32, stage::Color4B(10, 20, 30, 255));
    writeSolidPng("pics/sub/b.png", 16, 16, stage::Color4B(200, 0, 0, 128));
    writeFile("pics/broken.png", "not a picture");
    writeFile("pics/notes.txt", "x");
    const auto files = stage::FileUtils::getInstance()->listFiles("pics");
    ASSERT_EQ(files, (std::vector<std::string>{"pics/a.png", "pics/broken.png", "pics/notes.txt",
                                               "pics/sub/b.png"}));

    auto preload = std::make_shared<stage::TexturePreloader>(
        std::vector<std::string>{"pics/a.png", "pics/sub/b.png", "pics/broken.png"});
    auto* director = stage::Director::getInstance();
    director->addFrameTask([preload] { return preload->pump(0.004); });
    // Frames at their real pace: the worker decodes meanwhile.
    for (int i = 0; i < 600 && director->frameTaskCount() > 0; ++i) {
        director->mainLoop(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(director->frameTaskCount(), 0u) << "the preload never finished";
    EXPECT_TRUE(preload->done());
    EXPECT_EQ(preload->uploadedCount(), 2u);
    EXPECT_TRUE(logged("broken.png"));

    auto* cache = stage::TextureCache::getInstance();
    auto a = cache->textureForKey("pics/a.png");
    auto b = cache->textureForKey("pics/sub/b.png");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->needsUpload());
    EXPECT_TRUE(a->isOpaque());
    EXPECT_FALSE(b->isOpaque());

    b.reset();  // a is taken by a scene, b by nobody
    preload->releaseUnused();
    EXPECT_NE(cache->textureForKey("pics/a.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("pics/sub/b.png"), nullptr);
}

// The loading backdrop: kept while no scene shows it, through preloads letting go and layers
// giving back unused textures, until it is removed by name.
TEST_F(PreloadTest, AKeptPictureStaysUntilItIsRemovedByName) {
    writeSolidPng("bg.png", 32, 32, stage::Color4B(0, 90, 0, 255));
    auto* cache = stage::TextureCache::getInstance();
    EXPECT_EQ(cache->keep("missing.png"), nullptr);
    ASSERT_NE(cache->keep("bg.png"), nullptr);
    auto preload = std::make_unique<stage::TexturePreloader>(std::vector<std::string>{"bg.png"});
    for (int i = 0; i < 600 && !preload->pump(0.004); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(preload->done());
    preload->releaseUnused();
    cache->removeUnusedTextures();
    auto kept = cache->textureForKey("bg.png");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(cache->isKept(kept));
    EXPECT_FALSE(kept->needsUpload());

    cache->removeTextureForKey("bg.png");
    EXPECT_FALSE(cache->isKept(kept));
    kept.reset();
    cache->addImage("bg.png");  // loaded again, no longer kept
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("bg.png"), nullptr);
}

// A picture of several megabytes goes up over several frames; drawn half way, it shows whole.
TEST_F(PreloadTest, ABigPictureGoesUpInBandsAndADrawMeanwhileFinishesIt) {
    const stage::Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
    writePng("big.png", 512, 1024, [&](int, int y) { return y < 512 ? red : blue; });
    auto preload = std::make_unique<stage::TexturePreloader>(std::vector<std::string>{"big.png"});
    auto tex = stage::TextureCache::getInstance()->textureForKey("big.png");
    for (int i = 0; i < 5000 && !(tex && tex->isUploadUnderWay()); ++i) {
        preload->pump(0);  // one band at most
        tex = stage::TextureCache::getInstance()->textureForKey("big.png");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(tex && tex->isUploadUnderWay());
    EXPECT_TRUE(tex->needsUpload());
    EXPECT_EQ(preload->uploadedCount(), 0u);

    auto sprite = stage::Sprite::createWithTexture(tex);
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(stage::Vec2(0, 0));
    const auto px = drawAndRead(*sprite, {stage::Vec2(10, 1000), stage::Vec2(10, 20)}, 512, 1024);
    EXPECT_TRUE(near(px[0], red)) << "top rows";
    EXPECT_TRUE(near(px[1], blue)) << "bottom rows";
    EXPECT_FALSE(tex->isUploadUnderWay());
    EXPECT_FALSE(tex->needsUpload());
    EXPECT_TRUE(preload->pump(0));
    EXPECT_EQ(preload->uploadedCount(), 1u);
}

TEST_F(PreloadTest, StoppedHalfWayItLeavesTheRestToTheFirstDraw) {
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("p" + std::to_string(i) + ".png");
        writeSolidPng(paths.back(), 256, 256, stage::Color4B(0, 0, 255, 255));
    }
    auto preload = std::make_unique<stage::TexturePreloader>(paths);
    preload->pump(0);  // one picture at most
    EXPECT_FALSE(preload->done());
    auto last = stage::TextureCache::getInstance()->addImage(paths.back());
    preload.reset();  // joins the worker mid-way
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last->glName(), 0u);
}

}  // namespace
