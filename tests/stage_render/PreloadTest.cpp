// Preloading pictures: decoded on a worker, uploaded a few a frame through the director, known
// opaque or not before the first draw; what nobody took is let go.
#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "stage/render/TexturePreloader.h"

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
