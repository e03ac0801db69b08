// Toolkit helpers: numbered frame lists and animations, the menu-button maker, the pixel test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersonalApi.h"
#include "ShellFixtures.h"
#include "ZQUserSingleton.h"
#include "stage/render/Image.h"
#include "stage/render/SpriteFrameCache.h"
#include "stage/render/Texture2D.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/Sprite.h"
#include "stage/stage.h"

using harness::Scenario;

namespace {

// The names made from this prefix must match the literal "tk9.png" that play() looks up. Changing
// the prefix here alone would leave that lookup asking for a frame the fixture never added.
constexpr const char* kPrefix = "tk";

// Frames tk1.png .. tk9.png, each a different 8x8 cell of one texture, added by hand.
class FrameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<std::string> names;
        for (int i = 1; i <= 9; ++i) names.push_back(PersonalApi::frameName(kPrefix, i));
        texture_ = shelltest::addCellFrames(names, 8, "tk");
        // A fatal failure in SetUp keeps the test body from running, so no test works on missing
        // frames.
        ASSERT_NE(texture_, nullptr);
    }

    // Turns frames back into their numbers from where their cells start: the cells are 8 wide, so
    // x = 0 gives 1 and x = 24 gives 24 / 8 + 1 = 4. This holds only while the cells lie side by
    // side in one row, in the order of the names.
    static std::vector<int> numbers(const PersonalApi::FrameList& frames) {
        std::vector<int> out;
        for (const auto& frame : frames)
            out.push_back(static_cast<int>(frame->getRect().origin.x) / 8 + 1);
        return out;
    }

    // Declared before texture_, so it is destroyed after it: the texture reference is dropped
    // while the scenario still exists.
    Scenario s_;
    stage::Ptr<stage::Texture2D> texture_;
};

TEST_F(FrameFixture, FrameSequences) {
    struct Case {
        const char* what;
        PersonalApi::FrameList frames;
        std::vector<int> expected;
    };
    // The lists are built as the table is filled, so the table has to be local to the test, after
    // SetUp has added the frames. A closed list repeats its first frame at the end. A ping-pong
    // list climbs to the count and comes back down to 2, leaving out the final 1, so that a loop
    // does not show frame 1 twice running.
    const std::vector<Case> cases = {
        {"array 3 from 2, closed",
         PersonalApi::getArrayOfFrames(3, kPrefix, 2, true),
         {2, 3, 4, 2}},
        {"array 3 from 2, open", PersonalApi::getArrayOfFrames(3, kPrefix, 2, false), {2, 3, 4}},
        {"array 1 from 5, closed", PersonalApi::getArrayOfFrames(1, kPrefix, 5, true), {5, 5}},
        {"array 0", PersonalApi::getArrayOfFrames(0, kPrefix, 1, false), {}},
        {"ping-pong 4", PersonalApi::getInvertArrayFrames(4, kPrefix), {1, 2, 3, 4, 3, 2}},
        {"ping-pong 2", PersonalApi::getInvertArrayFrames(2, kPrefix), {1, 2}},
        {"ping-pong 1", PersonalApi::getInvertArrayFrames(1, kPrefix), {}},
        {"ping-pong 0", PersonalApi::getInvertArrayFrames(0, kPrefix), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(numbers(c.frames), c.expected) << c.what;
}

TEST_F(FrameFixture, FrameNamesHaveNoLeadingZeros) {
    EXPECT_EQ(PersonalApi::frameName("s183lion", 4), "s183lion4.png");
    EXPECT_EQ(PersonalApi::frameName("p", 10), "p10.png");
    // Crosses from one digit to two to show that the number is not padded. Only names are made
    // here; the fixture adds no frames with this prefix.
    EXPECT_EQ(PersonalApi::arrayOfFrameNames(2, "p", 9, false),
              (std::vector<std::string>{"p9.png", "p10.png"}));
}

// Runs `action` on a sprite and returns the frame number shown at each of `times` (seconds
// from the start), plus whether the action is still running then.
struct Sample {
    int frame;
    bool running;
};

class AnimationFixture : public FrameFixture {
  protected:
    // The sprite starts on tk9.png, a frame the animations under test do not use, so a 9 in a
    // sample means that the action has not changed the picture.
    std::vector<Sample> play(const stage::Ptr<stage::Action>& action,
                             const std::vector<double>& times) {
        auto scene = stage::Scene::create();
        auto sprite = stage::Sprite::createWithSpriteFrame(
            stage::SpriteFrameCache::getInstance()->spriteFrameByName("tk9.png"));
        scene->addChild(sprite);
        s_.run(scene);
        sprite->runAction(action);
        std::vector<Sample> out;
        double now = 0;
        for (double t : times) {
            // The times count from the start, while advance() takes a step, so they must be in
            // ascending order: 0.05 then 0.35 advances by 0.05 and then by 0.3.
            s_.advance(t - now);
            now = t;
            out.push_back({static_cast<int>(sprite->getTextureRect().origin.x) / 8 + 1,
                           sprite->numberOfRunningActions() > 0});
        }
        return out;
    }
};

TEST_F(AnimationFixture, PingPongForeverThenPause) {
    // Six frames of 0.1 s, then 0.5 s still, forever.
    auto samples = play(PersonalApi::getActionByArray(4, kPrefix, 1, false, true, 0.1f, 0.5f, 0),
                        {0.05, 0.35, 0.55, 0.9, 1.15, 10.0});
    EXPECT_EQ(samples[0].frame, 1);
    // The list is 1, 2, 3, 4, 3, 2. At 0.35 s the fourth frame is up, and at 0.55 s the sixth,
    // which is 2 again.
    EXPECT_EQ(samples[1].frame, 4);
    EXPECT_EQ(samples[2].frame, 2);
    EXPECT_EQ(samples[3].frame, 2);  // still during the pause
    // One round lasts 6 x 0.1 + 0.5 = 1.1 s, so 1.15 s is 0.05 s into the next.
    EXPECT_EQ(samples[4].frame, 1);  // second round
    EXPECT_TRUE(samples[5].running);
}

TEST_F(AnimationFixture, ReverseTwiceEndsOnTheFirstFrame) {
    // 3, 2, 1 at 0.2 s, 1 s still, twice: 3.2 s in all.
    auto samples = play(PersonalApi::getReverseActionByArray(3, kPrefix, 0.2f, 1.0f, 2),
                        {0.1, 0.3, 0.5, 1.5, 1.7, 3.1, 3.3});
    EXPECT_EQ(samples[0].frame, 3);
    EXPECT_EQ(samples[1].frame, 2);
    EXPECT_EQ(samples[2].frame, 1);
    // The first pause runs from 0.6 to 1.6 s, so 1.5 s still shows the last frame and 1.7 s is
    // already in the second round.
    EXPECT_EQ(samples[3].frame, 1);
    EXPECT_EQ(samples[4].frame, 3);
    EXPECT_TRUE(samples[5].running);
    EXPECT_EQ(samples[6].frame, 1);
    EXPECT_FALSE(samples[6].running);
}

TEST_F(AnimationFixture, RepeatOncePlaysThenWaitsThePause) {
    // Two frames from number 5 take 0.2 s and the pause 0.5 s, so the action is still running at
    // 0.6 s and has ended by 0.8 s.
    auto samples = play(PersonalApi::getActionByArray(2, kPrefix, 5, false, false, 0.1f, 0.5f, 1),
                        {0.05, 0.15, 0.6, 0.8});
    EXPECT_EQ(samples[0].frame, 5);
    EXPECT_EQ(samples[1].frame, 6);
    EXPECT_TRUE(samples[2].running);
    EXPECT_FALSE(samples[3].running);
}

TEST_F(AnimationFixture, EmptyListOnlyWaits) {
    // A ping-pong of 1 gives an empty list, which leaves just the pauses: two rounds of 0.5 s end
    // at 1.0 s, between the two samples.
    auto samples =
        play(PersonalApi::getActionByArray(1, kPrefix, 1, false, true, 0.1f, 0.5f, 2), {0.9, 1.1});
    EXPECT_EQ(samples[0].frame, 9);  // nothing shown but the sprite's own frame
    EXPECT_TRUE(samples[0].running);
    EXPECT_FALSE(samples[1].running);
}

TEST(MenuButton, PressedPictureIsScaledAboutTheAnchor) {
    struct Case {
        stage::Vec2 anchor;
        float scale;
    };
    const Case cases[] = {{{0.5f, 0.5f}, 1.1f}, {{0.5f, 0.5f}, 0.9f}, {{0, 0}, 1.1f}};
    for (const Case& c : cases) {
        Scenario s;
        auto scene = stage::Scene::create();
        auto layer = stage::Layer::create();
        scene->addChild(layer);
        std::vector<int> tags;
        // The callback holds a reference to tags, so it must not fire once this pass of the loop
        // has ended. The last two arguments are the z order and tag of the menu placed in the
        // layer, which is how the menu is found below.
        stage::MenuItemSprite* item = ZQUserSingleton::createZQMenuItemImage(
            "publicImage/pubback.png", "publicImage/pubback.png", c.anchor, c.scale, c.scale,
            layer.get(), [&tags](stage::Node* sender) { tags.push_back(sender->getTag()); }, 7, 42);
        ASSERT_NE(item, nullptr);
        item->setPosition(stage::Vec2(400, 300));
        // Differs from the menu's tag, 42, so the check on tags can tell whether the sender was
        // the item or the menu.
        item->setTag(3);
        s.run(scene);

        stage::Node* menu = layer->getChildByTag(42);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getZOrder(), 7);
        stage::Node* normal = item->getNormalImage();
        stage::Node* pressed = item->getSelectedImage();
        const stage::Rect normalBox = normal->boundingBox();
        const stage::Rect pressedBox = pressed->boundingBox();
        const stage::Size size = item->getContentSize();
        const stage::Vec2 pivot(size.width * c.anchor.x, size.height * c.anchor.y);
        EXPECT_NEAR(pressedBox.size.width, normalBox.size.width * c.scale, 0.01f);
        EXPECT_NEAR(pressedBox.size.height, normalBox.size.height * c.scale, 0.01f);
        // The pivot stays put: both pictures share it, in the item's own space.
        EXPECT_NEAR(pressedBox.getMinX() + pressedBox.size.width * c.anchor.x, pivot.x, 0.01f);
        // With height h, scale 1.1 and a centred anchor, the pressed box starts at -0.05h, and
        // -0.05h + 1.1h x 0.5 = 0.5h, which is the pivot.
        EXPECT_NEAR(pressedBox.getMinY() + pressedBox.size.height * c.anchor.y, pivot.y, 0.01f);
        EXPECT_EQ(normalBox.origin, stage::Vec2(0, 0));

        // Held: the pressed picture shows; released inside: the selector gets the item.
        s.press(400, 300);
        EXPECT_TRUE(Scenario::isShown(pressed));
        EXPECT_FALSE(Scenario::isShown(normal));
        s.release(400, 300);
        // A single entry also shows that one press and release calls the selector once.
        EXPECT_EQ(tags, std::vector<int>{3});
    }
}

// A 4x4-pixel picture of four 2x2 quadrants, drawn 100 times larger.
class PixelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(s_.canDraw()) << harness::kNoDrawing;
        const uint8_t quadrant[4][4] = {
            {0, 0, 0, 0},          // top left: transparent
            {255, 255, 255, 255},  // top right: opaque white
            {255, 0, 0, 255},      // bottom left: opaque pure red
            {200, 180, 90, 255},   // bottom right: opaque, every channel set
        };
        stage::Image image;
        image.width = image.height = 4;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Each quadrant covers two pixels each way, with rows running from the top down: x
                // = 3, y = 0 picks entry 1, top right, and x = 0, y = 3 picks entry 2, bottom
                // left.
                const uint8_t* q = quadrant[(y / 2) * 2 + x / 2];
                image.rgba.insert(image.rgba.end(), q, q + 4);
            }
        auto scene = stage::Scene::create();
        auto parent = stage::Node::create();
        parent->setPosition(stage::Vec2(100, 50));
        parent->setScale(2);
        scene->addChild(parent);
        auto sprite = stage::Sprite::createWithTexture(stage::Texture2D::createWithImage(image));
        sprite->setPosition(stage::Vec2(200, 150));  // centre at (500, 350) on screen
        // One source pixel covers 1 x 50 x 2 = 100 units on screen, so the sprite spans 300 to 700
        // across and 150 to 550 up.
        sprite->setScale(50);                        // 400 x 400 on screen
        parent->addChild(sprite);
        // A plain pointer that owns nothing: once SetUp returns, the sprite lives only as long as
        // the scene tree holding it.
        sprite_ = sprite.get();
        s_.run(scene);
    }

    Scenario s_;
    stage::Sprite* sprite_ = nullptr;
};

// A pixel counts as solid only when red, green, blue and alpha are all non-zero. Opaque pure red
// therefore fails, because its green and blue are 0.
TEST_F(PixelFixture, OnlyPixelsWithEveryByteSetAreSolid) {
    struct Case {
        float x, y;
        bool solid;
        const char* what;
    };
    // Screen y grows upwards, so 540 is near the top edge. The last point truncates to 699, 549,
    // still inside the sprite, whose edges are at 700 and 550.
    const Case cases[] = {
        {310, 540, false, "transparent corner"}, {690, 540, true, "opaque white"},
        {310, 160, false, "opaque pure red"},    {690, 160, true, "opaque colour"},
        {100, 100, false, "outside the sprite"}, {699.9f, 549.9f, true, "truncated to a pixel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PersonalApi::isHaveAlpha(stage::Vec2(c.x, c.y), sprite_), c.solid) << c.what;
        EXPECT_EQ(PersonalApi::isHaveAlphaFullTarget(stage::Vec2(c.x, c.y), sprite_), c.solid)
            << c.what;
    }
}

TEST_F(PixelFixture, FollowsTheSpritesRotation) {
    sprite_->setRotation(90);  // clockwise: white moves to the bottom right, clear to the top right
    EXPECT_TRUE(PersonalApi::isHaveAlpha(stage::Vec2(690, 160), sprite_));
    // This point was opaque white before the turn, so it is the one that shows the rotation is
    // followed; the point above was solid before as well.
    EXPECT_FALSE(PersonalApi::isHaveAlpha(stage::Vec2(690, 540), sprite_));
    // The screen shows the same.
    EXPECT_EQ(s_.pixel(690, 160), stage::Color4B(255, 255, 255, 255));
}

}  // namespace
