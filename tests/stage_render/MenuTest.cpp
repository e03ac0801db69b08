/*
 * Sends touches through Director to a menu with one item and checks the picture shown, the
 * callback count and whether the layer underneath received the touch. The fixture places that
 * layer below the menu in a running scene. The touch() helper plays one phase of a single finger
 * and then runs a frame, so a press is written as a sequence of began, moved and ended or
 * cancelled calls.
 */
#include "RenderFixture.h"
#include "stage/core/Director.h"
#include "stage/core/Layer.h"
#include "stage/core/Scene.h"
#include "stage/sprite/Menu.h"
#include "stage/sprite/MenuItemImage.h"
#include "stage/sprite/MenuItemSprite.h"
#include "stage/sprite/Sprite.h"

using namespace stage;

namespace {

// A layer under the menu that claims every touch, to see what the menu lets through.
class CatchAll : public Layer {
  public:
    int began = 0;
    // Returning true claims the touch, so any touch counted here was left unclaimed by whatever
    // was asked earlier.
    bool ccTouchBegan(Touch*) override {
        ++began;
        return true;
    }
};

}  // namespace

class MenuTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeSolidPng("btn.png", 100, 50, Color4B(255, 0, 0, 255));
        writeSolidPng("btn_on.png", 100, 50, Color4B(0, 0, 255, 255));
        scene_ = Scene::create();
        under_ = std::make_shared<CatchAll>();
        // make_shared bypasses the create() functions used for the other nodes, so init() has to
        // be called by hand.
        under_->init();
        under_->setTouchMode(Touch::DispatchMode::OneByOne);
        under_->setTouchEnabled(true);
        scene_->addChild(under_);
        item_ = MenuItemImage::create("btn.png", "btn_on.png", [this](Node* sender) {
            ++pressed_;
            sender_ = sender;
        });
        ASSERT_NE(item_, nullptr);
        menu_ = Menu::create(item_);
        // With the menu at the origin, the item's position is also its position on stage, and the
        // touch points below can be read directly against it.
        menu_->setPosition(0, 0);
        item_->setPosition(300, 200);  // covers 250..350 x 175..225
        scene_->addChild(menu_, 1);
        director()->runWithScene(scene_);
        director()->mainLoop(1 / 60.f);
    }
    static Director* director() { return Director::getInstance(); }
    // `phase` selects which Director method to call. The finger id is always 1, which ties the
    // began, moved and ended calls of a test to the same touch.
    void touch(void (Director::*phase)(const std::vector<int>&, const std::vector<Vec2>&),
               Vec2 at) {
        (director()->*phase)({1}, {at});
        director()->mainLoop(1 / 60.f);
    }
    // Checks both pictures, so showing the two at once, or neither, does not count as pressed.
    bool showsPressed() const {
        return item_->getSelectedImage()->isVisible() && !item_->getNormalImage()->isVisible();
    }

    Ptr<Scene> scene_;
    Ptr<CatchAll> under_;
    Ptr<MenuItemImage> item_;
    Ptr<Menu> menu_;
    int pressed_ = 0;
    // Compared with the item's address and never dereferenced, so it need not keep the sender
    // alive.
    Node* sender_ = nullptr;
};

TEST_F(MenuTest, PressedPictureWhileHeldAndCallbackOnReleaseInside) {
    EXPECT_FALSE(showsPressed());
    touch(&Director::touchesBegan, Vec2(300, 200));
    EXPECT_TRUE(showsPressed());
    EXPECT_EQ(under_->began, 0);  // the menu swallowed it
    // Still within 250..350 x 175..225, so the item stays pressed and the callback keeps waiting
    // for the release.
    touch(&Director::touchesMoved, Vec2(340, 220));
    EXPECT_TRUE(showsPressed());
    EXPECT_EQ(pressed_, 0);
    touch(&Director::touchesEnded, Vec2(340, 220));
    EXPECT_FALSE(showsPressed());
    EXPECT_EQ(pressed_, 1);
    EXPECT_EQ(sender_, item_.get());
    // The pressed picture shows on screen while held.
    touch(&Director::touchesBegan, Vec2(300, 200));
    EXPECT_TRUE(near(drawAndRead(*scene_, Vec2(300, 200), 1280, 768), Color4B(0, 0, 255, 255)));
    // A cancelled touch restores the normal picture but must not fire the callback: the count
    // stays at the 1 from the first press.
    touch(&Director::touchesCancelled, Vec2(300, 200));
    EXPECT_TRUE(near(drawAndRead(*scene_, Vec2(300, 200), 1280, 768), Color4B(255, 0, 0, 255)));
    EXPECT_EQ(pressed_, 1);
}

TEST_F(MenuTest, ReleaseOutsideOrElsewhereDoesNothing) {
    touch(&Director::touchesBegan, Vec2(300, 200));
    touch(&Director::touchesMoved, Vec2(500, 500));
    EXPECT_FALSE(showsPressed());  // dragged off: no longer pressed
    touch(&Director::touchesEnded, Vec2(500, 500));
    EXPECT_EQ(pressed_, 0);

    // A touch that begins off the item is not the menu's: the layer below gets it.
    touch(&Director::touchesBegan, Vec2(600, 600));
    // Sliding onto the item does not press it, because the menu did not claim this touch when it
    // began.
    touch(&Director::touchesMoved, Vec2(300, 200));
    touch(&Director::touchesEnded, Vec2(300, 200));
    EXPECT_EQ(pressed_, 0);
    // One, not two: the first touch of this test began on the item and never reached the layer.
    EXPECT_EQ(under_->began, 1);
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndMenusTakeNoTouch) {
    struct Case {
        const char* what;
        // set(true) applies the condition and set(false) undoes it, so each case starts from a
        // working menu.
        std::function<void(bool)> set;
    } cases[] = {
        {"item disabled", [this](bool off) { item_->setEnabled(!off); }},
        {"item hidden", [this](bool off) { item_->setVisible(!off); }},
        {"menu disabled", [this](bool off) { menu_->setEnabled(!off); }},
        {"menu hidden", [this](bool off) { menu_->setVisible(!off); }},
    };
    for (const Case& c : cases) {
        c.set(true);
        // The layer's counter runs on through the cases, so each is measured against its value
        // just before the touch.
        const int below = under_->began;
        touch(&Director::touchesBegan, Vec2(300, 200));
        touch(&Director::touchesEnded, Vec2(300, 200));
        EXPECT_EQ(pressed_, 0) << c.what;
        EXPECT_EQ(under_->began, below + 1) << c.what;
        c.set(false);
    }
    // With every condition undone the same tap must work again, which shows that the misses came
    // from the switches and not from a wrong touch point.
    touch(&Director::touchesBegan, Vec2(300, 200));
    touch(&Director::touchesEnded, Vec2(300, 200));
    EXPECT_EQ(pressed_, 1);
}

TEST_F(MenuTest, MenuClaimsAheadOfLayersAtPriorityMinus128) {
    // Even a layer registered earlier at priority -127 comes after the menu.
    auto eager = std::make_shared<CatchAll>();
    eager->init();
    eager->setTouchMode(Touch::DispatchMode::OneByOne);
    // Lower priorities are asked first, so -127 is the nearest value that still comes after the
    // menu's -128.
    eager->setTouchPriority(-127);
    eager->setTouchEnabled(true);
    scene_->addChild(eager);
    director()->mainLoop(1 / 60.f);
    touch(&Director::touchesBegan, Vec2(300, 200));
    touch(&Director::touchesEnded, Vec2(300, 200));
    EXPECT_EQ(pressed_, 1);
    EXPECT_EQ(eager->began, 0);
}

TEST_F(MenuTest, ACallbackThatReplacesTheSceneIsSafe) {
    item_->setCallback([this](Node*) {
        ++pressed_;
        // Removes the menu and item while their touch is still being handled. The fixture's own
        // pointers are dropped too, since they would otherwise keep both objects alive and hide a
        // use after destruction. The counter is raised first, before the objects can go away.
        scene_->removeAllChildren();
        menu_.reset();
        item_.reset();
    });
    touch(&Director::touchesBegan, Vec2(300, 200));
    touch(&Director::touchesEnded, Vec2(300, 200));
    EXPECT_EQ(pressed_, 1);
}
