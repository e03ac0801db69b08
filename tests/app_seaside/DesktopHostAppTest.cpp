// The desktop host answers the game's host calls: title card then the end of the video, the
// on-screen close question, notices, the analytics log and the network answer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JNItools.h"
#include "ZQUmeng.h"
#include "harness/Scenario.h"
#include "host/DesktopHostApp.h"
#include "stage/host/Host.h"
#include "stage/stage.h"

namespace {

using desktop::HostOverlay;

// A scene whose layer records the touches that reach it.
class Catcher : public stage::Layer {
  public:
    bool ccTouchBegan(stage::Touch*) override { return ++touches, true; }
    int touches = 0;
};

struct DesktopHostTest : ::testing::Test {
    harness::Scenario s;
    desktop::DesktopHostApp app;
    DesktopHostTest() {
        stage::host::Host::useDesktop(app.backend());
        app.attach();
    }
    HostOverlay* overlay() { return app.overlay(); }
    stage::Ptr<Catcher> runCatcher() {
        auto scene = stage::Scene::create();
        auto layer = std::make_shared<Catcher>();
        layer->init();
        layer->setTouchMode(stage::Touch::OneByOne);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        s.run(scene);
        return layer;
    }
};

TEST_F(DesktopHostTest, IntroCardThenTheHomeSceneAfterTwoSeconds) {
    ASSERT_TRUE(s.bootWithoutVideoEnd());
    ASSERT_NE(overlay()->getChildByTag(HostOverlay::kTagTitle), nullptr);
    s.advance(HostOverlay::kTitleSeconds - 0.1);
    EXPECT_EQ(s.runningScene(), nullptr);
    s.advance(0.2);
    EXPECT_NE(s.runningScene(), nullptr);
    EXPECT_EQ(overlay()->getChildByTag(HostOverlay::kTagTitle), nullptr);
}

TEST_F(DesktopHostTest, CloseQuestionNoCarriesOnYesEndsTheDirector) {
    auto catcher = runCatcher();
    stage::Director* director = stage::Director::getInstance();

    JNItools::callJavaPaseKeyBack();
    ASSERT_TRUE(overlay()->isAsking());
    s.tap(100, 100);  // outside both buttons: taken by the question, not the game
    EXPECT_TRUE(overlay()->isAsking());
    EXPECT_EQ(catcher->touches, 0);

    s.tap(640 + 150, 384 - 80);  // No
    s.frames(1);                 // the entry point runs from the director's queue
    EXPECT_FALSE(overlay()->isAsking());
    EXPECT_FALSE(director->isEnded());
    s.tap(100, 100);
    EXPECT_EQ(catcher->touches, 1);  // the game has its touches back

    JNItools::callJavaPaseKeyBack();
    JNItools::callJavaPaseKeyBack();  // a second question while one is open is not stacked
    s.tap(640 - 150, 384 - 80);       // Yes
    s.frames(1);
    EXPECT_TRUE(director->isEnded());
}

TEST_F(DesktopHostTest, VideoAndGalleryShowABriefNotice) {
    runCatcher();
    JNItools::callJavaStaticVoidMathod("sendMSG_PlayGameVedio");
    EXPECT_NE(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);
    EXPECT_EQ(overlay()->gate(), nullptr);
    s.advance(HostOverlay::kNoticeSeconds + 0.1);
    EXPECT_EQ(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);
    JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages", "/tmp/colthesFile.png");
    EXPECT_NE(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);
}

// The gallery's notice shows the saved picture itself; without a readable picture, the text.
TEST_F(DesktopHostTest, ANewPhotoIsShownInTheGalleryNotice) {
    runCatcher();
    const std::string path = s.writablePath() + "colthesFile.png";
    std::vector<uint8_t> red(449 * 600 * 4, 255);
    for (size_t i = 1; i < red.size(); i += 4) red[i] = red[i + 1] = 0;
    ASSERT_TRUE(stage::Image::savePng(path, 449, 600, red.data()));
    JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages", path.c_str());
    stage::Node* notice = overlay()->getChildByTag(HostOverlay::kTagNotice);
    ASSERT_NE(notice, nullptr);
    auto* photo = notice->getChildByTag<stage::Sprite>(HostOverlay::kTagPhoto);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), stage::Size(449, 600));
    s.advance(HostOverlay::kPhotoSeconds + 0.1);
    EXPECT_EQ(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);

    JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages",
                                         (s.writablePath() + "missing.png").c_str());
    notice = overlay()->getChildByTag(HostOverlay::kTagNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getChildByTag(HostOverlay::kTagPhoto), nullptr);
}

// On the desktop "added to the gallery" is true: each photo is copied into the album, and the
// game's next photo, written over its own file, does not replace the last one there.
TEST_F(DesktopHostTest, WithAnAlbumEachReportedPhotoIsKeptThere) {
    runCatcher();
    const std::string album = s.writablePath() + "Pictures/Seaside Words";
    app.keepPhotosIn(album);
    const std::string path = s.writablePath() + "colthesFile.png";
    std::vector<uint8_t> px(8 * 6 * 4, 255);
    std::vector<std::string> files;
    for (uint8_t shade : {10, 200}) {
        for (size_t i = 0; i < px.size(); i += 4) px[i] = shade;
        ASSERT_TRUE(stage::Image::savePng(path, 8, 6, px.data()));
        JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages", path.c_str());
        ASSERT_NE(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);
        files.push_back(stage::FileUtils::getInstance()->getStringFromFile(path));
    }
    const std::vector<std::string> kept = app.album()->newestFirst();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(stage::FileUtils::getInstance()->getStringFromFile(kept[0]), files[1]);
    EXPECT_EQ(stage::FileUtils::getInstance()->getStringFromFile(kept[1]), files[0]);

    // A report of a photo that is not there keeps nothing.
    JNItools::callJavaStaticStringMathod("sendMSG_UpdateMediaImages",
                                         (s.writablePath() + "missing.png").c_str());
    EXPECT_EQ(app.album()->newestFirst().size(), 2u);
    EXPECT_NE(overlay()->getChildByTag(HostOverlay::kTagNotice), nullptr);
}

TEST_F(DesktopHostTest, AnalyticsGoToTheLogAndTheNetworkIsThere) {
    ZQUmeng::event("main_ClickMainBtn");
    ZQUmeng::beginLogPageView("ZQMainLayer");
    std::ifstream in(s.writablePath() + "analytics.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "sendMSG_UmengAnalytics\tmain_ClickMainBtn\t0\n"
              "sendMSG_UmengAnalytics\tZQMainLayer\t1\n");
    EXPECT_TRUE(JNItools::callJavaStaticGetbool("isNetWorkOk"));
    EXPECT_FALSE(JNItools::callJavaStaticGetbool("somethingElse"));
}

TEST(DesktopHostSink, AnalyticsGoToTheGivenSinkInsteadOfTheLog) {
    harness::Scenario s;
    std::vector<std::string> lines;
    desktop::DesktopHostApp app([&lines](const stage::host::HostCall& call) {
        lines.push_back(stage::host::AnalyticsLog::line(call));
        return true;
    });
    stage::host::Host::useDesktop(app.backend());
    ZQUmeng::event("main_ClickMainBtn");
    EXPECT_EQ(lines, std::vector<std::string>{"sendMSG_UmengAnalytics\tmain_ClickMainBtn\t0"});
    EXPECT_FALSE(std::ifstream(s.writablePath() + "analytics.log").good());
}

}  // namespace
