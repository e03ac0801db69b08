// The grown-ups' corner through the desktop host's real overlay: the parents' button, the gate,
// then the page's sound, word boards, play time, photos and Close, each by taps.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Game/swimming/CZQSCSwimming.h"
#include "Game/swimming/CZQSCSwimmingData.h"
#include "HostedGame.h"
#include "ZQMainLayer.h"
#include "ZQUmeng.h"
#include "harness/Scenario.h"
#include "host/DesktopHostApp.h"
#include "host/PlayTime.h"
#include "stage/base/Log.h"
#include "stage/host/Host.h"
#include "stage/io/UserDefault.h"
#include "stage/stage.h"
#include "stage/ui/ScreenDensity.h"

namespace {

using desktop::GrownUpsCorner;
using desktop::HostOverlay;
using desktop::PlayTime;
using desktop::VolumeControl;
using harness::Scenario;

// Works the page by taps on targets found by tag, and checks what reached the settings file, the
// sound engine or the album as well as what the page shows. The helpers need the corner to be open
// already.
struct CornerTest : HostedGame {
    GrownUpsCorner* corner() { return overlay()->corner(); }
    // The parents' button, then the gate's right answer (the gate's own tests tap it).
    void openCorner() {
        s.tap(1200, 700);
        ASSERT_NE(overlay()->gate(), nullptr);
        // Hands the gate its own answer, so these tests do not depend on the number drawn or on
        // the keypad.
        overlay()->answerGate(overlay()->gate()->answer());
        s.frames(1);
        ASSERT_NE(corner(), nullptr);
    }
    // Looks the target up afresh at each tap and taps where it stands on the screen. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void tapOn(int tag) {
        ASSERT_NE(corner(), nullptr);
        stage::Node* target = corner()->target(tag);
        ASSERT_NE(target, nullptr) << tag;
        s.tap(Scenario::worldPosition(target));
    }
    // The settings as a new run reads them from the file.
    static int saved(const char* key, int otherwise) {
        // Dropping the instance makes the next one load the file, so a value that was set but not
        // written shows up as `otherwise`.
        stage::UserDefault::reset();
        return stage::UserDefault::getInstance()->getIntegerForKey(key, otherwise);
    }
    static bool savedMute() {
        stage::UserDefault::reset();
        return stage::UserDefault::getInstance()->getBoolForKey(VolumeControl::kMutedKey, false);
    }
    // The texts of a row's pictures, in the order they were put there.
    std::vector<std::string> texts(int row) {
        std::vector<std::string> out;
        // A text is drawn as a picture whose node name is the text, so the name is what can be
        // compared; children without a name are passed over.
        for (const auto& child : corner()->getChildByTag(row)->getChildren())
            if (!child->getName().empty()) out.push_back(child->getName());
        return out;
    }
    void writeFile(const std::string& name, const std::string& data) {
        // Binary mode keeps each "\n" a single byte on every platform, so the file holds exactly
        // the given data.
        std::ofstream(s.writablePath() + name, std::ios::binary) << data;
    }
};

TEST_F(CornerTest, SoundAndWordBoardsChangeByTapsAndAreWritten) {
    bootHome();
    openCorner();
    tapOn(GrownUpsCorner::kTagQuieter);
    tapOn(GrownUpsCorner::kTagQuieter);
    tapOn(GrownUpsCorner::kTagLouder);
    // From the full level of 10, two taps down and one up: 10, 9, 8, 9.
    EXPECT_EQ(saved(VolumeControl::kLevelKey, -1), VolumeControl::kSteps - 1);
    EXPECT_EQ(texts(GrownUpsCorner::kTagSoundRow)[2], "9 / 10");
    tapOn(GrownUpsCorner::kTagMute);
    EXPECT_TRUE(savedMute());
    // Mute silences the engine but leaves the level alone: after the second tap the volume is back
    // at 0.9, which is 9 of 10 steps.
    EXPECT_FLOAT_EQ(stage::AudioEngine::getInstance()->getEffectsVolume(), 0);
    tapOn(GrownUpsCorner::kTagMute);
    EXPECT_FALSE(savedMute());
    EXPECT_FLOAT_EQ(stage::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.9f);
    // The keys see the level the page set.
    EXPECT_TRUE(app.volume().keyPressed("+"));
    // The key goes up from the page's 9 to 10, so both work on one level; a separate copy in the
    // keys would give another result.
    EXPECT_EQ(saved(VolumeControl::kLevelKey, -1), VolumeControl::kSteps);

    tapOn(GrownUpsCorner::kTagEnglish);
    // English is stored as 1 and Chinese as 0, so the fallback of -1 tells a setting that was
    // never written from either of them.
    EXPECT_EQ(saved("gameLanguage", -1), 1);
    tapOn(GrownUpsCorner::kTagChinese);
    EXPECT_EQ(saved("gameLanguage", -1), 0);
    // The last tap above chose Chinese; English has to be chosen again for the pool's check below.
    tapOn(GrownUpsCorner::kTagEnglish);
    tapOn(GrownUpsCorner::kTagClose);
    EXPECT_EQ(corner(), nullptr);

    // The pool opened next shows its boards in English.
    s.run(CZQSCSwimming::scene());
    auto* pool = s.first<CZQSCSwimming>();
    ASSERT_NE(pool, nullptr);
    auto* word = dynamic_cast<stage::Sprite*>(
        pool->board(swimming::kElephant)->getChildByTag(swimming::kTagWord));
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->isFrameDisplayed(
        stage::SpriteFrameCache::getInstance()->spriteFrameByName("s185enElephant.png")));
}

TEST_F(CornerTest, CloseAndTheBackKeyReturnToTheGameAsItWas) {
    bootHome();
    stage::Scene* home = s.runningScene();
    auto still = stage::Node::create();
    home->addChild(still);
    // A moving node serves as the game's clock: at 100 units a second for 10 seconds it is still
    // under way throughout the test, so a position that does not change means the game is paused.
    still->runAction(stage::MoveBy::create(10, stage::Vec2(1000, 0)));
    // Both ways of closing run in the same scene, so the second round also shows that the first
    // left the game able to open the page again.
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "Close");
        openCorner();
        const stage::Vec2 before = still->getPosition();
        s.advance(1);
        EXPECT_EQ(still->getPosition(), before) << "the game holds still below the page";
        s.tap(640, 300);  // the big button under the page: nothing happens in the game
        // Two seconds give a scene change started by that tap time to show itself.
        s.advance(2);
        EXPECT_EQ(s.runningScene(), home);
        if (byBack)
            s.back();
        else
            tapOn(GrownUpsCorner::kTagClose);
        EXPECT_EQ(corner(), nullptr);
        EXPECT_FALSE(overlay()->isAsking()) << "the back key did not reach the home screen";
        EXPECT_EQ(s.runningScene(), home);
        s.advance(0.5);
        EXPECT_NE(still->getPosition(), before) << "the game runs again";
    }
    // With the page closed the back key is the game's again: its close question.
    s.back();
    EXPECT_TRUE(overlay()->isAsking());
}

TEST_F(CornerTest, PlayTimeShowsTodayAndTheWeekFromThePagesAndTheFile) {
    const std::time_t now = 1800000000;
    s.setClock(now);
    const long today = PlayTime::dayOf(now);
    // Three days ago, and a row cut short by a full disk.
    writeFile("playtime.txt", PlayTime::dayName(today - 3) + "\tquiz\t600\n" +
                                  PlayTime::dayName(today) + "\tbeach\t6");
    // Emptied first, so the message looked for below can only come from this start-up.
    stage::Log::clear();
    bootHome();
    ZQUmeng::beginLogPageView("Fruits_Test");
    // The page view lasts as long as the clock is moved between its begin and its end: 150
    // seconds, whatever number of frames ran.
    s.setClock(now + 150);
    ZQUmeng::endLogPageView("Fruits_Test");
    EXPECT_TRUE(stage::Log::contains("line 2 is not a row of play time"));
    openCorner();
    const std::vector<std::string> cells = texts(GrownUpsCorner::kTagPlayTimeRow);
    // Finds a label among the row's texts and joins the two cells after it, today's minutes and
    // the week's. The bound i + 2 keeps both cells inside the list.
    auto row = [&cells](const std::string& label) {
        for (size_t i = 0; i + 2 < cells.size(); ++i)
            if (cells[i] == label) return cells[i + 1] + " " + cells[i + 2];
        return std::string("missing");
    };
    // Minutes are rounded: 150 s is 2.5 and shows as 3, while 150 + 600 = 750 s is 12.5 and shows
    // as 13.
    EXPECT_EQ(row("Listening quiz"), "3 13");  // 150 s today; 600 s three days ago
    EXPECT_EQ(row("Beach"), "0 0");
    EXPECT_EQ(row("Dress-up"), "0 0");

    // Written whole: read back, the file has today's row and the old one.
    std::ifstream file(s.writablePath() + "playtime.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    // The file keeps seconds, not the rounded minutes of the page, so nothing is lost from one run
    // to the next.
    EXPECT_NE(text.find(PlayTime::dayName(today) + "\tquiz\t150\n"), std::string::npos) << text;
    EXPECT_NE(text.find(PlayTime::dayName(today - 3) + "\tquiz\t600\n"), std::string::npos);
    EXPECT_FALSE(s.fileExists("playtime.txt.tmp"));
}

TEST_F(CornerTest, PhotosNewestFirstWithoutOneThatIsNoPictureAndTheChosenOneDownloads) {
    const std::string album = s.writablePath() + "album";
    app.keepPhotosIn(album);
    std::vector<std::string> downloaded;
    // The download only notes the path it was given, so the test can see which photo was chosen
    // and in what order.
    app.setPhotoDownload([&downloaded](const std::string& path) { downloaded.push_back(path); },
                         "kept here");
    const std::time_t when = 1800000000;
    // The width serves as the photo's mark and also as its time, when + width, so order and
    // identity can both be read from the size of a thumbnail.
    for (int width : {10, 20, 30}) {  // the widest is the newest
        const std::string photo = s.writablePath() + "photo.png";
        const std::vector<uint8_t> rgba(static_cast<size_t>(width) * 6 * 4, 200);
        ASSERT_TRUE(stage::Image::savePng(photo, width, 6, rgba.data()));
        ASSERT_NE(desktop::PhotoAlbum(album).add(photo, when + width), "");
    }
    writeFile("broken.png", "not a picture");
    // The album takes the file in without judging its content, and at when + 40 it is the newest
    // of all: it would come first on the page if it were not left out there.
    ASSERT_NE(desktop::PhotoAlbum(album).add(s.writablePath() + "broken.png", when + 40), "");
    bootHome();
    stage::Log::clear();
    openCorner();
    EXPECT_TRUE(stage::Log::contains("is not a picture; left out"));
    std::vector<std::string> expected = app.album()->newestFirst();
    // The album's own list still has the broken file, at its head; without it the list must match
    // the page's exactly.
    expected.erase(expected.begin());  // the broken one
    EXPECT_EQ(corner()->photoPaths(), expected);
    stage::Node* row = corner()->getChildByTag(GrownUpsCorner::kTagPhotosRow);
    for (int i = 0; i < 3; ++i) {
        auto* thumb = row->getChildByTag<stage::Sprite>(GrownUpsCorner::kTagPhotoFirst + i);
        ASSERT_NE(thumb, nullptr) << i;
        // Newest first means widths of 30, 20 and 10 for i = 0, 1 and 2.
        EXPECT_FLOAT_EQ(thumb->getContentSize().width, 30.0f - 10 * i);
    }
    EXPECT_EQ(row->getChildByTag(GrownUpsCorner::kTagPhotoFirst + 3), nullptr);

    // With nothing chosen yet the newest photo is downloaded; a tap on the second thumbnail then
    // makes that one the choice.
    tapOn(GrownUpsCorner::kTagDownload);
    tapOn(GrownUpsCorner::kTagPhotoFirst + 1);
    tapOn(GrownUpsCorner::kTagDownload);
    EXPECT_EQ(downloaded, (std::vector<std::string>{expected[0], expected[1]}));
}

TEST_F(CornerTest, WithoutPhotosTheRowSaysSo) {
    app.keepPhotosIn(s.writablePath() + "no album");
    bootHome();
    openCorner();
    EXPECT_NE(corner()
                  ->getChildByTag(GrownUpsCorner::kTagPhotosRow)
                  ->getChildByTag(GrownUpsCorner::kTagNoPhotos),
              nullptr);
    // With no photo to hand over, the page offers no download target at all.
    EXPECT_EQ(corner()->target(GrownUpsCorner::kTagDownload), nullptr);
}

TEST_F(CornerTest, TargetsAreAFingerWide) {
    bootHome();
    openCorner();
    const stage::Director* director = stage::Director::getInstance();
    // Turns design units into pixels of the window; dividing by the dots per inch and multiplying
    // by 25.4 then gives millimetres.
    const float pixelsPerPoint = director->getFrameSize().height / director->getWinSize().height;
    for (stage::Node* target : corner()->targets()) {
        // The smaller side decides, since a wide but low button is still hard to hit. For example,
        // 60 units at one pixel each and 96 dpi are 60 / 96 * 25.4 = 15.9 mm.
        const stage::Rect box = target->boundingBox();
        const float mm = std::min(box.size.width, box.size.height) * pixelsPerPoint /
                         stage::ScreenDensity::dpi() * 25.4f;
        EXPECT_GE(mm, GrownUpsCorner::kMinTargetMm) << target->getTag();
    }
}

}  // namespace
