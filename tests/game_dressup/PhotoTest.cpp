// The camera: the photo of the dressed lion, written, handed to the host, shown and sent away.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <set>

#include "DressupFixture.h"
#include "FileFaults.h"
#include "Game/dressup/DressupData.h"
#include "stage/io/WholeFile.h"

using namespace dressuptest;
using namespace dressup;

namespace {

class PhotoTest : public DressupTest {
  protected:
    // The game, past the greeting, with a blue T-shirt on the lion; false without GL.
    bool openDressed() {
        if (!s.canDraw()) return false;
        open();
        s.advance(3.6);
        wear(24);
        s.advance(3.0);  // the reaction is over
        return true;
    }
    size_t photosTold() { return s.host().count("sendMSG_UpdateMediaImages"); }
};

// Colours are compared loosely: the file holds what was drawn, blended at the edges.
bool near(const stage::Color4B& c, int r, int g, int b) {
    return std::abs(c.r - r) < 24 && std::abs(c.g - g) < 24 && std::abs(c.b - b) < 24;
}

// A pixel of the photo at a design point inside the photographed rectangle.
stage::Color4B photoPixel(const stage::Image& photo, float x, float y) {
    const int px = static_cast<int>(x) - 673;
    const int row = photo.height - 1 - (static_cast<int>(y) - 8);
    const size_t at = (static_cast<size_t>(row) * photo.width + px) * 4;
    return stage::Color4B(photo.rgba[at], photo.rgba[at + 1], photo.rgba[at + 2],
                          photo.rgba[at + 3]);
}

TEST_F(PhotoTest, TheCameraTakesAPhotoShowsItAndATouchSendsItAway) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    s.clearAudio();
    s.tap(kCamera);
    EXPECT_TRUE(s.playedEffect(kCameraClick));
    EXPECT_FALSE(game->getCanTouch());
    EXPECT_TRUE(game->getPhotoShown());
    const int set = game->getCurInterface();
    s.tap(kNextArrow);  // locked: the wardrobe stays
    s.advance(0.3);
    EXPECT_EQ(photosTold(), 0u);
    s.advance(0.12);
    ASSERT_EQ(photosTold(), 1u);
    const auto told = s.host().calls().back();
    EXPECT_EQ(told.method, "sendMSG_UpdateMediaImages");
    ASSERT_EQ(told.args.size(), 1u);
    EXPECT_EQ(told.args[0], s.writablePath() + "colthesFile.png");
    EXPECT_TRUE(s.fileExists("colthesFile.png"));
    ASSERT_NE(game->getChildByTag(kTagPhoto), nullptr);
    EXPECT_EQ(game->getChildByTag(kTagEffectTwo)->getZOrder(), kTagPhoto);  // the glitter
    s.advance(0.1);
    EXPECT_EQ(at(kTagPhoto), Vec2(640, 360));
    EXPECT_FLOAT_EQ(game->getChildByTag(kTagPhoto)->getScale(), 1.1f);
    EXPECT_EQ(game->getChildByTag(kTagDimmer)->getOpacity(), 160);
    EXPECT_EQ(game->getCurInterface(), set);

    s.tap(640, 384);  // 0.1 s after the photo came: ignored
    EXPECT_TRUE(game->getPhotoShown());
    s.advance(0.1);
    s.clearAudio();
    s.tap(640, 384);  // sends it away
    EXPECT_FALSE(game->getPhotoShown());
    EXPECT_TRUE(s.playedEffect(kPhotoFly));
    EXPECT_EQ(game->getChildByTag(kTagEffectTwo), nullptr);
    s.advance(0.9);
    EXPECT_FALSE(game->getCanTouch());
    s.advance(0.15);
    EXPECT_TRUE(game->getCanTouch());
    EXPECT_EQ(at(kTagPhoto), Vec2(640, -1000));
    EXPECT_EQ(game->getChildByTag(kTagDimmer)->getOpacity(), 0);

    // Every photo overwrites the file and tells the host again.
    s.tap(kCamera);
    s.advance(0.5);
    EXPECT_EQ(photosTold(), 2u);
    EXPECT_TRUE(s.fileExists("colthesFile.png"));
}

TEST_F(PhotoTest, ThePhotoFileShowsTheLionAndWhatHeWears) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    s.tap(kCamera);
    s.advance(0.5);
    const stage::Image photo = stage::Image::loadFile(s.writablePath() + "colthesFile.png");
    ASSERT_EQ(photo.width, 449);
    ASSERT_EQ(photo.height, 600);
    struct Sample {
        const char* what;
        Vec2 at;
        int r, g, b;
    };
    const Sample samples[] = {
        {"the lion's face", {892, 420}, 0xff, 0xc9, 0x4d},
        {"his mane", {800, 388}, 0xe0, 0x7a, 0x24},
        {"the blue T-shirt", {870, 160}, 0x1e, 0x88, 0xe5},
    };
    for (const Sample& sample : samples) {
        const stage::Color4B c = photoPixel(photo, sample.at.x, sample.at.y);
        EXPECT_TRUE(near(c, sample.r, sample.g, sample.b))
            << sample.what << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(c.a, 255) << sample.what;
    }
    // Not a blank picture: many colours.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < photo.rgba.size(); i += 4 * 97)
        colours.insert(static_cast<uint32_t>(photo.rgba[i]) << 16 | photo.rgba[i + 1] << 8 |
                       photo.rgba[i + 2]);
    EXPECT_GT(colours.size(), 20u);
    // The layer is back in place.
    EXPECT_EQ(game->getPosition(), Vec2(0, 0));
}

TEST_F(PhotoTest, APhotoThatCannotBeWrittenIsNotReportedAndTheGameGoesOn) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    // A folder where the file should go: the save fails.
    ASSERT_EQ(::mkdir((s.writablePath() + "colthesFile.png").c_str(), 0755), 0);
    s.tap(kCamera);
    s.advance(0.7);
    EXPECT_EQ(photosTold(), 0u);
    EXPECT_EQ(game->getChildByTag(kTagPhoto), nullptr);
    EXPECT_EQ(game->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(game->getCanTouch());
    s.tap(640, 384);
    s.advance(1.1);
    EXPECT_FALSE(game->getPhotoShown());
    const Vec2 vest = at(22);
    s.press(vest.x, vest.y);
    EXPECT_EQ(game->getCurrentTag(), 22);
}

// The next photo cannot be written (the disk is full where it goes): the host hears of no new
// photo, the log says why, and the last photo is still whole.
TEST_F(PhotoTest, APhotoOnAFullDiskKeepsTheLastOneAndIsNotReported) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    s.tap(kCamera);
    s.advance(0.7);
    s.tap(640, 384);
    s.advance(1.1);
    ASSERT_EQ(photosTold(), 1u);
    const std::string path = s.writablePath() + kPhotoFile;
    const std::string last = stage::FileUtils::getInstance()->getStringFromFile(path);
    ASSERT_FALSE(last.empty());

    ASSERT_EQ(::symlink("/dev/full", stage::unfinishedFileFor(path).c_str()), 0);
    stage::Log::clear();
    s.tap(kCamera);
    s.advance(0.7);
    EXPECT_EQ(photosTold(), 1u);
    EXPECT_TRUE(stage::Log::contains("No space left on device"));
    EXPECT_TRUE(stage::Log::contains("could not be written"));
    EXPECT_EQ(stage::FileUtils::getInstance()->getStringFromFile(path), last);
    EXPECT_EQ(game->getChildByTag(kTagPhoto), nullptr);
}

// A link where the photo goes (here to a device that is always full) is replaced by the photo
// itself, which the host is then told of.
TEST_F(PhotoTest, ALinkInThePhotosPlaceIsReplacedByAWholePhoto) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    const std::string path = s.writablePath() + kPhotoFile;
    ASSERT_EQ(::symlink("/dev/full", path.c_str()), 0);
    s.tap(kCamera);
    s.advance(0.7);
    EXPECT_EQ(photosTold(), 1u);
    const stage::Image photo = stage::Image::loadFile(path);
    EXPECT_EQ(photo.width, 449);
    EXPECT_EQ(photo.height, 600);
    EXPECT_NE(game->getChildByTag(kTagPhoto), nullptr);
}

// The program killed while it saves a photo, at the file's open or part way through: the last
// photo stays whole.
TEST_F(PhotoTest, AKillWhileThePhotoIsSavedLeavesTheLastOneWhole) {
    ASSERT_TRUE(openDressed()) << harness::kNoDrawing;
    s.tap(kCamera);
    s.advance(0.7);
    const std::string path = s.writablePath() + kPhotoFile;
    const std::string last = stage::FileUtils::getInstance()->getStringFromFile(path);
    const stage::Image next = stage::Image::loadFile(path);
    ASSERT_FALSE(next.empty());
    for (rlim_t at : {rlim_t(0), rlim_t(last.size() / 2)}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(killedWhileWriting(at, [&] { next.savePng(path); }), SIGXFSZ);
        EXPECT_EQ(stage::FileUtils::getInstance()->getStringFromFile(path), last);
    }
    EXPECT_EQ(stage::Image::loadFile(path).width, 449);
}

TEST_F(PhotoTest, WithoutARendererThereIsNoPhotoAndNoHostCall) {
    open();
    s.advance(3.6);
    s.tap(kCamera);
    s.advance(0.7);
    EXPECT_EQ(photosTold(), 0u);
    EXPECT_EQ(game->getChildByTag(kTagPhoto), nullptr);
    EXPECT_TRUE(game->getCanTouch());
}

}  // namespace
