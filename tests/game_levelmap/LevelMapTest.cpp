// Scenario tests of the level map: greeting, houses, saved offset, clamp, tap versus drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SKLoading.h"
#include "ZQMainLayer.h"
#include "ZQMarvoChooseLayer.h"
#include "ZQMarvoChooseLayerData.h"
#include "harness/Scenario.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/TextureCache.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"

using harness::Scenario;
using stage::Vec2;
namespace fs = std::filesystem;

namespace {

// The tests write this setting to choose where the map opens and read it to see what was saved.
// The log line about a damaged value is also recognised by this name.
constexpr const char* kOffsetKey = "scrollviewOffset";

// Null while another scene is showing, which the tests use as the sign that the map has been left.
ZQMarvoChooseLayer* mapLayer(Scenario& s) {
    return s.first<ZQMarvoChooseLayer>();
}

float offsetX(Scenario& s) {
    ZQMarvoChooseLayer* map = mapLayer(s);
    // 1e9 lies far outside the map's range of -3930 to 50, so a missing map fails the comparison
    // instead of crashing the test.
    return map ? map->getScrollView()->getContentOffset().x : 1e9f;
}

stage::Sprite* lion(Scenario& s) {
    ZQMarvoChooseLayer* map = mapLayer(s);
    if (!map) return nullptr;
    return map->getScrollView()->getContainer()->getChildByTag<stage::Sprite>(marvomap::kTagLion);
}

// Needs the map on stage, as the layer is used without a null check. A tag that no house carries
// gives null.
stage::Sprite* house(Scenario& s, int tag) {
    for (stage::Sprite* h : mapLayer(s)->getHouses())
        if (h->getTag() == tag) return h;
    return nullptr;
}

// The screen point of a house's centre at the current offset.
Vec2 onScreen(Scenario& s, int tag) {
    // The point moves with the content, so it has to be taken again after each scroll. The house
    // must exist.
    return Scenario::worldPosition(house(s, tag));
}

// The name has to be in the frame cache, so this can be asked only while the map's sheets are
// loaded.
bool showsFrame(stage::Sprite* sprite, const std::string& name) {
    return sprite->isFrameDisplayed(
        stage::SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

float savedOffset() {
    // The odd default tells a setting that was never written from a saved 0, which is a real
    // offset.
    return stage::UserDefault::getInstance()->getFloatForKey(kOffsetKey, 12345.0f);
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A drag held still before the release, so that the content does not glide on.
void slowDrag(Scenario& s, Vec2 from, Vec2 to, int steps = 10) {
    s.press(from.x, from.y);
    // The last step lands exactly on the end point. From 1100 to 800 in 6 steps, each move is 50
    // points. The cast matters: with whole numbers, i / steps would be 0 until the last step.
    for (int i = 1; i <= steps; ++i) {
        Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
        s.move(p.x, p.y);
    }
    s.frames(5);
    s.release(to.x, to.y);
}

class LevelMap : public ::testing::Test {
  protected:
    // Can be called again within one test to open a fresh map, which reads the saved offset anew.
    // It returns void because ASSERT_NE needs that; a failure there leaves this helper, not the
    // calling test.
    void openMap() {
        s.run(ZQMarvoChooseLayer::scene());
        ASSERT_NE(mapLayer(s), nullptr);
    }
    Scenario s;
};

TEST_F(LevelMap, FirstVisitGreetsAndTheLionIntroThenWaves) {
    openMap();
    EXPECT_EQ(offsetX(s), 0);
    EXPECT_TRUE(contains(s.analytics(), "ZQMarvoChooseLayer:1"));
    EXPECT_TRUE(contains(s.musicPlayed(), "ChooseGameLayer/audio/s183bgmusic.ogg"));
    EXPECT_TRUE(s.playedEffect("ChooseGameLayer/audio/s183begin.mp3"));
    stage::Sprite* l = lion(s);
    ASSERT_NE(l, nullptr);
    // The bubble is the lion's only child, so the tests take a child count of 1 as greeting shown
    // and 0 as no greeting.
    ASSERT_EQ(l->getChildrenCount(), 1u);  // the bubble
    auto* bubble = dynamic_cast<stage::Sprite*>(l->getChildren()[0].get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(showsFrame(bubble, "s183senbox1.png"));
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.8f);
    EXPECT_EQ(bubble->getPosition(), Vec2(-170, l->getContentSize().height / 2));
    EXPECT_EQ(bubble->getChildrenCount(), 1u);  // the sentence

    // Intro 1-3 at 0.3 s each, then the wave 4-9 from 0.9 s, over and over.
    struct Sample {
        double at;
        int frame;
    };
    // Each sample lies in the middle of a 0.3 s frame. The wave's six frames take 1.8 s, so it
    // starts over at 0.9 + 1.8 = 2.7 s and frame 4 is back at 2.85 s.
    const Sample samples[] = {{0.15, 1}, {0.45, 2}, {0.75, 3}, {1.05, 4}, {1.35, 5},
                              {1.65, 6}, {1.95, 7}, {2.25, 8}, {2.55, 9}, {2.85, 4}};
    double now = 0;
    for (const Sample& sample : samples) {
        // Sample times count from the opening, while advance takes a step, so only the difference
        // to the previous sample is passed.
        s.advance(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        EXPECT_TRUE(showsFrame(l, "s183lion" + std::to_string(sample.frame) + ".png"));
    }
    EXPECT_EQ(l->getChildrenCount(), 1u);  // still there just before 3 s
    // 2.85 + 0.3 = 3.15 s.
    s.advance(0.3);
    EXPECT_EQ(l->getChildrenCount(), 0u);  // gone after 3 s
}

// Links a house's tag to the event its tap sends and to the value the loading scene must carry to
// open the right game.
struct HouseCase {
    int tag;
    const char* event;
    int scene;
};
const HouseCase kHouseCases[] = {
    {101, "game_ChangeClothesLayer", 5}, {102, "game_NatatoriumLayer", 8},
    {103, "game_IcecreamLayer", 7},      {104, "game_SpiderLayer", 9},
    {105, "game_SupermarketLayer", 6},   {106, "game_SandLayer", 3},
};

TEST(LevelMapHouses, TapSavesTheOffsetSendsTheEventAndAsksForTheScene) {
    for (const HouseCase& c : kHouseCases) {
        SCOPED_TRACE(c.event);
        // A tap leaves the map, so every house gets a Scenario of its own.
        Scenario s;
        s.run(ZQMarvoChooseLayer::scene());
        ZQMarvoChooseLayer* map = mapLayer(s);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getHouses().size(), 6u);
        stage::Sprite* h = house(s, c.tag);
        ASSERT_NE(h, nullptr);
        // Bring the house to the middle of the screen.
        float wanted = std::clamp(640.0f - h->getPositionX(), -3930.0f, 50.0f);
        // The offset is held to the map's own range. A house at x = 500, for example, would want
        // 640 - 500 = 140 and gets 50.
        map->getScrollView()->setContentOffset(Vec2(wanted, 0));
        s.frames(1);
        // Empties the log so that entries 0 and 1 below belong to the tap.
        s.clearAudio();
        Vec2 at = onScreen(s, c.tag);
        // A house whose offset was limited is not in the middle, so it is checked to be on the
        // 1280-point screen before it is tapped.
        ASSERT_GT(at.x, 0);
        ASSERT_LT(at.x, 1280);
        s.tap(at);
        // This and the checks up to the click sound run before any time passes, so the tap itself
        // has to save the offset and send the event, not the end of the fade.
        EXPECT_FLOAT_EQ(savedOffset(), wanted);
        EXPECT_TRUE(contains(s.analytics(), std::string(c.event) + ":0"));
        ASSERT_GE(s.audio().size(), 2u);
        // The order counts: stopping the effects after the click had started would cut the click
        // off.
        EXPECT_EQ(s.audio()[0].op, "stopAllEffects");
        EXPECT_EQ(s.audio()[1].op, "playEffect");
        EXPECT_EQ(s.audio()[1].path, "publicAudio/pubclick.mp3");
        s.advance(1.05);  // the standard fade
        auto* loading = s.first<SKLoading>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getSceneValue(), c.scene);
    }
}

TEST_F(LevelMap, ReturnFromAGameOpensAtTheSavedOffsetWithoutTheGreeting) {
    openMap();
    slowDrag(s, Vec2(1100, 300), Vec2(800, 300), 6);
    // With the drag above this makes ten of -300 points each, which gives -3000. Holding still
    // before each release keeps a glide from adding to the sum.
    for (int i = 0; i < 9; ++i) slowDrag(s, Vec2(1100, 300), Vec2(800, 300), 6);
    EXPECT_FLOAT_EQ(offsetX(s), -3000);
    s.tap(onScreen(s, 106));
    EXPECT_FLOAT_EQ(savedOffset(), -3000);
    s.advance(2.6);  // fade, loading backdrop: the beach game
    EXPECT_EQ(mapLayer(s), nullptr);
    s.clearAudio();
    s.tap(83, 696);  // the game's home button, top left
    s.advance(2.6);
    ASSERT_NE(mapLayer(s), nullptr);
    EXPECT_FLOAT_EQ(offsetX(s), -3000);
    // A saved offset other than 0 means a return from a game, so neither the spoken greeting nor
    // the bubble may appear.
    EXPECT_FALSE(s.playedEffect("ChooseGameLayer/audio/s183begin.mp3"));
    EXPECT_EQ(lion(s)->getChildrenCount(), 0u);
}

TEST_F(LevelMap, HomeButtonAndBackKeyResetTheOffsetAndGoHome) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        // Has to be stored before the map is opened, since the offset is read then. A value other
        // than 0 also keeps the greeting away.
        stage::UserDefault::getInstance()->setFloatForKey(kOffsetKey, -1500);
        openMap();
        EXPECT_FLOAT_EQ(offsetX(s), -1500);
        EXPECT_EQ(lion(s)->getChildrenCount(), 0u);
        s.clearAudio();
        if (backKey)
            s.back();
        else
            s.tap(marvomap::kHomeButtonX, marvomap::kHomeButtonY);
        // Reset at the press, before the fade. A house tap, by contrast, keeps the offset for the
        // way back.
        EXPECT_FLOAT_EQ(savedOffset(), 0);
        ASSERT_GE(s.audio().size(), 2u);
        EXPECT_EQ(s.audio()[0].op, "stopAllEffects");
        EXPECT_EQ(s.audio()[1].path, "publicAudio/pubclick.mp3");
        s.advance(1.05);
        ASSERT_NE(s.first<SKLoading>(), nullptr);
        EXPECT_EQ(s.first<SKLoading>()->getSceneValue(), 2);
        s.advance(1.6);
        EXPECT_NE(s.first<ZQMainLayer>(), nullptr);
        // Opening the map again starts at 0 with the greeting.
        s.clearAudio();
        // The greeting hangs on the saved offset, not on whether a map was opened earlier: this is
        // a later opening in the same run and it greets again.
        openMap();
        EXPECT_EQ(offsetX(s), 0);
        EXPECT_TRUE(s.playedEffect("ChooseGameLayer/audio/s183begin.mp3"));
        EXPECT_EQ(lion(s)->getChildrenCount(), 1u);
    }
}

// The back key pressed during the fade after a house tap neither sends the child home nor
// forgets where the map was.
TEST_F(LevelMap, BackDuringTheFadeAfterAHouseTapIsIgnored) {
    stage::UserDefault::getInstance()->setFloatForKey(kOffsetKey, -3000);
    openMap();
    s.tap(onScreen(s, 106));
    // Halfway through the fade of about 1.05 s. If the key were obeyed, the saved offset would
    // become 0 and the loading scene would carry 2 instead of 3.
    s.advance(0.5);
    s.back();
    EXPECT_FLOAT_EQ(savedOffset(), -3000);
    s.advance(0.55);
    ASSERT_NE(s.first<SKLoading>(), nullptr);
    EXPECT_EQ(s.first<SKLoading>()->getSceneValue(), 3);
}

TEST_F(LevelMap, DragsPastEitherEndAreClampedAndTheHomeButtonStaysPut) {
    openMap();
    // The menu is a child of the layer and not of the scrolled content, so its screen position
    // must be the same before and after the drags.
    stage::Node* homeMenu = mapLayer(s)->getChildByTag(marvomap::kTagHomeMenu);
    ASSERT_NE(homeMenu, nullptr);
    ASSERT_EQ(homeMenu->getChildrenCount(), 1u);
    stage::Node* homeItem = homeMenu->getChildren()[0].get();
    EXPECT_EQ(Scenario::worldPosition(homeItem), Vec2(77, 691));

    // Pulls 600 points to the right from offset 0, of which only 50 are allowed.
    slowDrag(s, Vec2(300, 300), Vec2(900, 300));
    EXPECT_EQ(offsetX(s), 50);
    // Six drags of -1100 points ask for -6600 in all, far past the end at -3930. The wait that
    // follows lets the last glide come to rest.
    for (int i = 0; i < 6; ++i) s.drag(Vec2(1200, 300), Vec2(100, 300), 5);  // fast: glides too
    s.advance(3);
    EXPECT_EQ(offsetX(s), -3930);
    EXPECT_EQ(mapLayer(s)->getScrollView()->getContentOffset().y, 0);
    EXPECT_EQ(Scenario::worldPosition(homeItem), Vec2(77, 691));
    EXPECT_TRUE(s.analytics().size() == 1u);  // only the page start: no house opened
}

TEST_F(LevelMap, SavedOffsetOutsideTheRangeIsPulledBack) {
    // One value past each end and one inside the range, which has to come through unchanged,
    // fraction included.
    const std::pair<float, float> cases[] = {{500, 50}, {-9000, -3930}, {-2000.5f, -2000.5f}};
    for (auto [saved, shown] : cases) {
        SCOPED_TRACE(saved);
        stage::UserDefault::getInstance()->setFloatForKey(kOffsetKey, saved);
        openMap();
        EXPECT_FLOAT_EQ(offsetX(s), shown);
    }
}

// A damaged setting that is not a finite number opens the map at its start, greeting included,
// and the houses can still be hit.
TEST(LevelMapSavedOffset, NonFiniteValueReadsAsTheStart) {
    // Stored as text because a damaged file would hold text. "1e999" is written like a number but
    // is too large for a float and so counts as not finite.
    for (const char* saved : {"nan", "inf", "-inf", "1e999"}) {
        SCOPED_TRACE(saved);
        Scenario s;
        stage::UserDefault::getInstance()->setStringForKey(kOffsetKey, saved);
        // Cleared just before the map opens, so the line found below comes from reading the
        // offset.
        stage::Log::clear();
        s.run(ZQMarvoChooseLayer::scene());
        ASSERT_NE(mapLayer(s), nullptr);
        EXPECT_EQ(offsetX(s), 0);
        EXPECT_TRUE(s.playedEffect("ChooseGameLayer/audio/s183begin.mp3"));
        bool logged = false;
        for (const std::string& line : stage::Log::lines())
            logged = logged || line.find(kOffsetKey) != std::string::npos;
        EXPECT_TRUE(logged);
        // The houses' screen points depend on the offset, so a hit here shows that the bad value
        // did not reach the scrolled content.
        s.tap(onScreen(s, 101));
        EXPECT_FLOAT_EQ(savedOffset(), 0);
        EXPECT_TRUE(contains(s.analytics(), "game_ChangeClothesLayer:0"));
    }
}

TEST_F(LevelMap, DragThatStartsOnAHouseOpensNothing) {
    openMap();
    Vec2 at = onScreen(s, 101);
    // The content follows the finger, so the release falls on the same house as the press. Only
    // the distance travelled can tell this from a tap.
    slowDrag(s, at, at + Vec2(-200, 0));
    s.advance(2);
    EXPECT_FLOAT_EQ(offsetX(s), -200);
    EXPECT_NE(mapLayer(s), nullptr);
    EXPECT_EQ(savedOffset(), 12345.0f);  // never written
    // The single entry is the page start, so no house event was sent.
    EXPECT_EQ(s.analytics(), std::vector<std::string>{"ZQMarvoChooseLayer:1"});
}

TEST(LevelMapTouch, TapsAndDragsAreToldApartAtTheThreshold) {
    // Headless: 160 dpi and a window of the design size, so 7/160 inch is 7 points.
    const std::pair<float, bool> cases[] = {{6.9f, true}, {7.1f, false}};
    for (auto [travel, opens] : cases) {
        SCOPED_TRACE(travel);
        Scenario s;
        s.run(ZQMarvoChooseLayer::scene());
        Vec2 at = onScreen(s, 101);
        s.press(at.x, at.y);
        s.move(at.x - travel, at.y);
        s.frames(5);
        // Below the limit the content does not move at all. Beyond it the content follows the full
        // travel, -7.1 and not just the 0.1 past the limit.
        EXPECT_NEAR(offsetX(s), opens ? 0.0f : -travel, 1e-3);
        s.release(at.x - travel, at.y);
        EXPECT_EQ(contains(s.analytics(), "game_ChangeClothesLayer:0"), opens);
        s.advance(3);
        // After 3 s the fade is long over, so the map is gone exactly when the travel counted as a
        // tap.
        EXPECT_EQ(mapLayer(s) == nullptr, opens);
    }
}

// A finger pressed well left of a house and lifted on it is a drag, whatever moves came between.
TEST(LevelMapTouch, ReleaseOnAHouseFarFromThePressOpensNothing) {
    for (bool smallMove : {false, true}) {
        SCOPED_TRACE(smallMove ? "one small move" : "no move");
        Scenario s;
        s.run(ZQMarvoChooseLayer::scene());
        Vec2 at = onScreen(s, 101);
        s.press(at.x - 300, at.y);
        // The move covers 3 points, below the 7-point limit, and the other pass has no move at
        // all. The release point therefore has to be compared with the press itself.
        if (smallMove) s.move(at.x - 297, at.y);
        s.release(at.x, at.y);
        s.advance(3);
        EXPECT_NE(mapLayer(s), nullptr);
        EXPECT_EQ(s.analytics(), std::vector<std::string>{"ZQMarvoChooseLayer:1"});
    }
}

TEST_F(LevelMap, ThreeLightsFlashInTurn) {
    openMap();
    stage::Node* content = mapLayer(s)->getScrollView()->getContainer();
    // Joins the tags of all visible lights, so two lit at once would read "158159". Comparing with
    // a single tag thus also checks that the other two are dark.
    auto lit = [&] {
        std::string on;
        for (int tag : {158, 159, 160})
            if (content->getChildByTag(tag)->isVisible()) on += std::to_string(tag);
        return on;
    };
    EXPECT_EQ(lit(), "");
    // The lights take turns one second apart with darkness in between, and the first is back after
    // three: 158 at 4.25 s and again at 7.25 s.
    const std::pair<double, const char*> samples[] = {{3.5, ""},     {4.25, "158"}, {4.75, ""},
                                                      {5.25, "159"}, {6.25, "160"}, {7.25, "158"}};
    double now = 0;
    for (auto [at, expected] : samples) {
        s.advance(at - now);
        now = at;
        SCOPED_TRACE(at);
        EXPECT_EQ(lit(), expected);
    }
}

// Decorations by tag, seconds after the map came on stage, relative to where the map file put
// them (its "x" and "y" are the frame's right and top edges).
TEST_F(LevelMap, DecorationsMoveAsTheirTagSays) {
    openMap();
    stage::Node* content = mapLayer(s)->getScrollView()->getContainer();
    stage::Array entries = stage::Plist::loadValueFile(marvomap::kMapFile).arrayValue();
    // Works out the centre from the file's right and top edges: an entry with x 500 and a frame
    // 100 wide has its centre at 500 - 50 = 450. The untrimmed size is used, so transparent
    // margins count.
    auto placed = [&](int tag) {
        for (const stage::PlistValue& e : entries) {
            const stage::Dictionary& d = e.dictValue();
            if (d.intForKey("tag") != tag) continue;
            stage::Size size = stage::SpriteFrameCache::getInstance()
                                   ->spriteFrameByName(d.stringForKey("image"))
                                   ->getOriginalSize();
            return Vec2(d.intForKey("x") - size.width / 2, d.intForKey("y") - size.height / 2);
        }
        // The lambda has to return a Vec2, so a fatal ASSERT cannot be used here. The failure is
        // recorded and the test goes on with a zero position.
        ADD_FAILURE() << "no entry with tag " << tag;
        return Vec2();
    };
    // Other decorations take their tag as drawing order, as the next two checks show, but 106 has
    // to lie behind the rest at -1.
    EXPECT_EQ(content->getChildByTag(106)->getZOrder(), -1);
    EXPECT_EQ(content->getChildByTag(105)->getZOrder(), 105);
    EXPECT_EQ(content->getChildByTag(162)->getZOrder(), 162);

    struct Pose {
        double at;
        int tag;
        Vec2 moved;  // from the placed position
        float rotation, scale;
        bool flipped;
    };
    // Tag 0 is the rotating sprite of the fourth house.
    const Pose poses[] = {
        {1.0, 152, {-70, -10}, 0, 1, false}, {1.0, 153, {0, 0}, 0, 1, false},
        {1.2, 162, {0, 0}, -10, 1, false},   {1.2, 156, {-30, 7}, 0, 0.97f, true},
        {1.5, 157, {0, 0}, 135, 1, false},   {2.0, 156, {50, 35}, 0, 0.85f, true},
        {2.0, 0, {0, 0}, 90, 1, false},      {2.5, 153, {30, 0}, 0, 1, false},
        {3.0, 152, {-100, -10}, 0, 1, true}, {4.0, 156, {75, 35}, 0, 0.85f, false},
        {4.0, 0, {0, 0}, 210, 1, false},     {4.5, 152, {-30, 0}, 0, 1, true},
        {5.5, 156, {-25, 0}, 0, 1, false},
    };
    // Without this, each sample would be taken one frame late.
    double now = 1.0 / 60;  // openMap ran one frame
    for (const Pose& p : poses) {
        s.advance(p.at - now);
        now = p.at;
        SCOPED_TRACE(std::to_string(p.tag) + " at " + std::to_string(p.at));
        stage::Node* node =
            p.tag == 0 ? mapLayer(s)->getRotatingSprite() : content->getChildByTag(p.tag);
        ASSERT_NE(node, nullptr);
        // The rotating sprite is not looked up in the map file, so only its turn, scale and flip
        // are compared.
        if (p.tag != 0) {
            Vec2 moved = node->getPosition() - placed(p.tag);
            EXPECT_NEAR(moved.x, p.moved.x, 2.0);
            EXPECT_NEAR(moved.y, p.moved.y, 2.0);
        }
        // The tolerances leave room for samples that fall between frames. The rotating sprite's
        // rows fit 60 degrees a second: 90 at 2.0 s and 90 + 2 x 60 = 210 at 4.0 s.
        EXPECT_NEAR(node->getRotation(), p.rotation, 2.0);
        EXPECT_NEAR(node->getScaleX(), p.scale, 0.02);
        // Turning round shows in the flip flag, so the horizontal scale compared above stays
        // positive.
        EXPECT_EQ(node->isFlipX(), p.flipped);
    }
}

TEST_F(LevelMap, LeavingReleasesTheSheetsAndEndsThePage) {
    openMap();
    auto* frames = stage::SpriteFrameCache::getInstance();
    // Checked while the map is up, one frame from each sheet, so that their absence later shows a
    // release and not a failed load.
    EXPECT_TRUE(frames->hasFrame("s183House1.png"));
    EXPECT_TRUE(frames->hasFrame("s183boat.png"));
    EXPECT_TRUE(frames->hasFrame("s183lion4.png"));
    s.back();
    s.advance(1.1);
    EXPECT_EQ(mapLayer(s), nullptr);
    EXPECT_FALSE(frames->hasFrame("s183House1.png"));
    EXPECT_FALSE(frames->hasFrame("s183boat.png"));
    EXPECT_FALSE(frames->hasFrame("s183lion4.png"));
    auto* textures = stage::TextureCache::getInstance();
    // Frames and textures are kept in separate caches, so dropping the frames alone would leave
    // the images in memory.
    for (const char* texture :
         {"ChooseGameLayer/images/s183lion.png", "ChooseGameLayer/images/s183houseImage.png",
          "ChooseGameLayer/images/s183Daybg1.png"})
        EXPECT_EQ(textures->textureForKey(texture), nullptr) << texture;
    // Closes the page that the entry ending in ":1" opened.
    EXPECT_TRUE(contains(s.analytics(), "ZQMarvoChooseLayer:2"));
    std::vector<std::string> ops;
    for (const auto& call : s.audio()) ops.push_back(call.op);
    EXPECT_TRUE(contains(ops, "stopMusic"));
}

// A broken map file: bad entries are skipped with a log line, the rest of the map stands.
TEST(LevelMapFile, BadEntriesAreSkippedAndLogged) {
    const fs::path root = fs::temp_directory_path() / "levelmap-badmap";
    // Clears what an interrupted earlier run may have left, so that no old file is mixed into the
    // new folder.
    fs::remove_all(root);
    fs::create_directories(root / "ChooseGameLayer/images");
    const fs::path pack = SEASIDE_ASSET_ROOT;
    // The picture sheets are the real ones and only the map file is replaced, so an entry can fail
    // only through its own content.
    for (const char* sheet : {"s183houseImage", "s183leftImage", "s183lion"}) {
        for (const char* ext : {".plist", ".png"}) {
            fs::copy_file(pack / "ChooseGameLayer/images" / (std::string(sheet) + ext),
                          root / "ChooseGameLayer/images" / (std::string(sheet) + ext));
        }
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the Scenario reads it. It holds one good entry, for 101, and three bad ones: 102
    // without a y, 103 with an unknown picture, and a string in place of a dictionary.
    std::ofstream(root / "ChooseGameLayer/images/s183images.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>"
           "<dict><key>tag</key><integer>101</integer><key>x</key><integer>500</integer>"
           "<key>y</key><integer>400</integer><key>image</key><string>s183House1.png</string>"
           "</dict>"
           "<dict><key>tag</key><integer>102</integer><key>x</key><integer>900</integer>"
           "<key>image</key><string>s183House2.png</string></dict>"
           "<dict><key>tag</key><integer>103</integer><key>x</key><integer>900</integer>"
           "<key>y</key><integer>400</integer><key>image</key><string>nosuch.png</string></dict>"
           "<string>not an entry</string>"
           "</array></plist>";
    {
        Scenario::Options options;
        options.assets = root.string();
        // Lives in an inner block so that it is gone before its asset folder is deleted.
        Scenario s(options);
        stage::Log::clear();
        s.run(ZQMarvoChooseLayer::scene());
        ZQMarvoChooseLayer* map = mapLayer(s);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getHouses().size(), 1u);
        EXPECT_EQ(map->getHouses()[0]->getTag(), 101);
        int named = 0;
        for (const std::string& line : stage::Log::lines())
            if (line.find("s183images.plist") != std::string::npos) ++named;
        // At least one line for each of the three bad entries; more are allowed.
        EXPECT_GE(named, 3);
        // Runs past the 3 s after which the greeting bubble would be removed, to show that this
        // step copes without a lion.
        s.advance(4);  // no lion: no greeting, nothing breaks
        EXPECT_FALSE(s.playedEffect("ChooseGameLayer/audio/s183begin.mp3"));
    }
    fs::remove_all(root);
}

}  // namespace
