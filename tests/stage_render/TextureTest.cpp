#include <GLES2/gl2.h>

#include "GreyJpeg.h"
#include "OversizedPng.h"
#include "RenderFixture.h"
#include "stage/render/Vertex.h"

using namespace stage;

TEST_F(RenderTest, TexturesKnowTheirSizeWithoutDecodingAndAreShared) {
    writeSolidPng("pics/a.png", 30, 20, Color4B(10, 20, 30, 255));
    auto* cache = TextureCache::getInstance();
    // Taken as a baseline, so the later counts hold whatever textures are already alive.
    const size_t before = TextureCache::liveCount();
    auto tex = cache->addImage("pics/a.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 30);
    EXPECT_EQ(tex->getPixelsHigh(), 20);
    // A second request for the same name must give the same object, and the live count may rise by
    // one only.
    EXPECT_EQ(cache->addImage("pics/a.png"), tex);
    EXPECT_EQ(TextureCache::liveCount(), before + 1);

    // Unused textures go; a texture still held stays.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("pics/a.png"), tex);
    // With this reference gone the cache is the last holder, so the same call that kept the
    // texture above now drops it. The live count returning to its start shows that the texture was
    // really destroyed and not just forgotten by the cache.
    tex.reset();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("pics/a.png"), nullptr);
    EXPECT_EQ(TextureCache::liveCount(), before);
}

TEST_F(RenderTest, BadPicturesLogTheirNameAndYieldNothing) {
    writeSolidPng("good.png", 8, 8, Color4B(1, 2, 3, 255));
    std::string png;
    {
        std::ifstream in(path("good.png"), std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    writeFile("cut.png", png.substr(0, png.size() / 2));
    const std::string jpg(reinterpret_cast<const char*>(kGreyJpeg), sizeof kGreyJpeg);
    writeFile("cut.jpg", jpg.substr(0, jpg.size() * 2 / 3));
    writeFile("text.png", "not a picture at all");
    struct Case {
        const char* file;
        const char* logText;
    };
    const Case cases[] = {
        {"missing.png", "missing.png"}, {"cut.png", "cut.png"}, {"text.png", "text.png"}};
    for (const Case& c : cases) {
        // Each case needs an empty log, or a line from an earlier one could satisfy the check.
        Log::clear();
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.file), nullptr) << c.file;
        EXPECT_TRUE(logged(c.logText)) << c.file;
    }
}

// A picture wider or higher than the largest texture the GL context holds is refused from its
// header, before anything is decoded; one that just fits still loads and draws.
TEST_F(RenderTest, PicturesOverTheLargestTextureAreRefusedBeforeDecoding) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    ASSERT_GT(most, 0);
    // The engine's own limit must equal what the driver reports, since the sizes below are built
    // from the driver's value.
    EXPECT_EQ(GlContext::maxTextureSize(), most);
    const uint32_t side = static_cast<uint32_t>(most);
    // Decoded at four bytes a pixel, this one would need 20000 * 20000 * 4 bytes, about 1.6 GB.
    // The next two go over the limit by a single pixel on one axis, with the other side only 1, so
    // width and height are each shown to be checked.
    writeFile("huge.png", seaside::test::oversizedPng(20000, 20000));
    writeFile("wide.png", seaside::test::oversizedPng(side + 1, 1));
    writeFile("high.png", seaside::test::oversizedPng(1, side + 1));
    writeFile("fits.png", seaside::test::oversizedPng(side, 1));
    for (const char* file : {"huge.png", "wide.png", "high.png"}) {
        SCOPED_TRACE(file);
        Log::clear();
        EXPECT_EQ(TextureCache::getInstance()->addImage(file), nullptr);
        EXPECT_TRUE(logged(file));
        EXPECT_TRUE(logged("largest texture"));
        // The limit has to hold in the image loader as well, not only on the way through the
        // texture cache.
        EXPECT_TRUE(Image::loadFile(file).empty());
    }
    // Exactly the limit is still allowed; a comparison that also refused equality would fail here.
    auto fits = TextureCache::getInstance()->addImage("fits.png");
    ASSERT_NE(fits, nullptr);
    EXPECT_NE(fits->glName(), 0u);
    EXPECT_FALSE(Image::loadFile("fits.png").empty());
}

TEST_F(RenderTest, JpegPicturesLoadAndDraw) {
    // (stb's JPEG writer trips UBSan, so the fixture is stored bytes.)
    writeFile("grey.jpg", std::string(reinterpret_cast<const char*>(kGreyJpeg), sizeof kGreyJpeg));
    auto tex = TextureCache::getInstance()->addImage("grey.jpg");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->getPixelsWide(), 16);
    auto fb = Framebuffer::create(16, 16);
    renderer_->pushTarget(fb.get());
    // The target starts fully clear, so the alpha of 255 read back below must come from the drawn
    // picture.
    renderer_->fillRect(AffineTransform(), Rect(0, 0, 16, 16), Color4B(0, 0, 0, 0));
    // Position, colour, then texture coordinates. White leaves the picture's colours as they are.
    // The texture's v runs against y, 1 at the bottom edge and 0 at the top, because picture rows
    // count from the top.
    const Vertex v[4] = {{0, 0, 255, 255, 255, 255, 0, 1},
                         {16, 0, 255, 255, 255, 255, 1, 1},
                         {0, 16, 255, 255, 255, 255, 0, 0},
                         {16, 16, 255, 255, 255, 255, 1, 0}};
    // Two triangles that share the diagonal from corner 1 to corner 2, both wound anticlockwise.
    const uint16_t idx[6] = {0, 1, 2, 1, 3, 2};
    renderer_->drawTriangles(tex.get(), v, 4, idx, 6, BlendMode::Normal);
    // Read while the framebuffer is still the pushed target. The tolerance of 4 allows for JPEG's
    // lossy values.
    EXPECT_TRUE(near(renderer_->readPixel(8, 8), Color4B(200, 200, 200, 255), 4));
    renderer_->popTarget();
}

TEST_F(RenderTest, SheetFramesAddAndRemoveWithTheirFile) {
    writeSolidPng("sheets/s.png", 64, 32, Color4B(255, 255, 255, 255));
    // The sheet names its picture as s.png, yet the texture is later found under sheets/s.png: the
    // name is taken relative to the sheet's own folder. The last frame would reach x 40 + 40 = 80
    // in a picture 64 wide, so it is left out while the other two are still added.
    writeSheet("sheets/s.plist", "s.png",
               {{"a1.png", 0, 0, 32, 32}, {"a2.png", 32, 0, 32, 32}, {"bad.png", 40, 0, 40, 32}});
    auto* frames = SpriteFrameCache::getInstance();
    EXPECT_EQ(frames->addSpriteFramesWithFile("sheets/s.plist"), 2u);
    EXPECT_TRUE(logged("bad.png"));  // outside the texture: skipped with a line
    auto f2 = frames->spriteFrameByName("a2.png");
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->getRect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(f2->getTexture(), TextureCache::getInstance()->textureForKey("sheets/s.png"));

    // Removing the frames takes them out of the lookup but does not destroy one that is still
    // held. f2 also keeps its texture in use, so it must be let go before the unused textures are
    // removed, or the cached count would not reach 0.
    frames->removeSpriteFramesFromFile("sheets/s.plist");
    Log::clear();
    EXPECT_EQ(frames->spriteFrameByName("a2.png"), nullptr);
    EXPECT_TRUE(logged("a2.png"));
    f2.reset();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->cachedCount(), 0u);
}

TEST_F(RenderTest, BrokenSheetsAddNoFrames) {
    writeSolidPng("t.png", 8, 8, Color4B(255, 255, 255, 255));
    writeFile("broken.plist", "<plist version=\"1.0\"><dict><key>frames</key><dict>");
    writeFile("noframes.plist",
              "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>");
    writeSheet("notex.plist", "gone.png", {{"x.png", 0, 0, 4, 4}});
    writeFile("nokeys.plist",
              "<plist version=\"1.0\"><dict><key>frames</key><dict><key>y.png</key><dict>"
              "<key>x</key><integer>0</integer></dict></dict><key>metadata</key><dict>"
              "<key>textureFileName</key><string>t.png</string></dict></dict></plist>");
    for (const char* file :
         {"broken.plist", "noframes.plist", "notex.plist", "nokeys.plist", "absent.plist"}) {
        Log::clear();
        EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file), 0u) << file;
        EXPECT_TRUE(logged(file)) << file;
    }
    EXPECT_EQ(SpriteFrameCache::getInstance()->frameCount(), 0u);

    // Frames that are empty or reach past the picture are left out, each with a log line.
    writeSheet("outside.plist", "t.png",
               {{"ok.png", 0, 0, 8, 8},
                {"flat.png", 0, 0, 0, 4},
                {"low.png", 0, 0, 4, 0},
                {"wide.png", 4, 0, 5, 4},
                {"high.png", 0, 5, 4, 4}});
    Log::clear();
    EXPECT_EQ(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("outside.plist"), 1u);
    EXPECT_TRUE(SpriteFrameCache::getInstance()->hasFrame("ok.png"));
    EXPECT_TRUE(logged("rect (0,0,0,4) does not fit"));
    EXPECT_TRUE(logged("rect (4,0,5,4) does not fit"));
}

// Inputs the image fuzzer found: JPEGs with Huffman tables that list more than 256 symbols or
// leave codes unassigned, which made the stb reader write and read past its tables. JPEGs are
// read by libjpeg-turbo now: each is refused (named in the log) or gives whole pixels; the real
// pictures of the seed corpus still decode.
TEST_F(RenderTest, JpegsThatBrokeTheOldReaderAreReadSafely) {
    const std::string fuzz = std::string(SEASIDE_SOURCE_DIR) + "/fuzz/";
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
    };
    size_t refused = 0, found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz + "regressions/image")) {
        if (entry.path().filename().string().rfind("jpeg-", 0) != 0) continue;
        SCOPED_TRACE(entry.path().string());
        ++found;
        const std::vector<unsigned char> bytes = read(entry.path());
        Log::clear();
        // The name passed here is only a label for the log; the bytes come from memory. It is the
        // same for every finding, which is why the log is cleared each time round.
        const Image image = Image::decode(bytes, "finding.jpg");
        if (image.empty()) {
            ++refused;
            EXPECT_TRUE(Log::contains("finding.jpg"));
        } else {
            // Width is widened to size_t first, so the product is not computed in int.
            EXPECT_EQ(image.rgba.size(), size_t(image.width) * image.height * 4);
        }
    }
    // Without a lower bound the test would pass with nothing checked if the folder held no
    // matching files.
    EXPECT_GE(found, 6u);
    EXPECT_GE(refused, 5u);  // the overfull tables at least
    for (const auto& entry : std::filesystem::directory_iterator(fuzz + "corpus/image")) {
        SCOPED_TRACE(entry.path().string());
        const std::vector<unsigned char> bytes = read(entry.path());
        int w = 0, h = 0;
        // The size that probe reports must be the size that decoding really gives.
        EXPECT_TRUE(Image::probe(bytes, "seed", &w, &h));
        const Image image = Image::decode(bytes, "seed");
        EXPECT_EQ(image.width, w);
        EXPECT_EQ(image.height, h);
    }
}

// A fuzzer finding: a PNG of about a kilobyte whose image data claims more bytes than the file
// holds; the stb reader would grow its buffer to the claimed size (2 GiB) before finding out.
TEST_F(RenderTest, APngWhoseImageDataRunsPastTheFileIsRefusedUnread) {
    std::ifstream in(std::string(SEASIDE_SOURCE_DIR) +
                         "/fuzz/regressions/image/png-data-chunk-longer-than-file.png",
                     std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened leaves the vector empty, and empty input would be refused for
    // another reason; this stops the test from passing that way.
    ASSERT_FALSE(bytes.empty());
    Log::clear();
    EXPECT_TRUE(Image::decode(bytes, "claims.png").empty());
    // The full message is compared, not just the name, so a refusal for some other fault does not
    // count.
    EXPECT_TRUE(Log::contains("claims.png: its image data is cut off"));
}
