#pragma once

#include <string>
#include <vector>

#include "stage/sprite/Sprite.h"
#include "stage/stage.h"
#include "stage/ui/ScrollView.h"

// The level map: a seaside picture five screens long in a horizontal scroll view, six houses
// that open the mini-games, the lion's greeting, animated decorations and a home button. The
// scroll offset is kept in "scrollviewOffset" so that a return from a game shows the same place.
class ZQMarvoChooseLayer : public stage::Layer, public stage::ScrollViewDelegate {
  public:
    static stage::Ptr<stage::Scene> scene();
    static stage::Ptr<ZQMarvoChooseLayer> create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    ~ZQMarvoChooseLayer() override;

    void scrollViewDidScroll(stage::ScrollView* view) override;
    void scrollViewDidZoom(stage::ScrollView* view) override;
    void scrollViewClick(stage::ScrollView* view, const stage::Vec2& point) override;
    void dragScrollViewSprite(const stage::Vec2& point) override;
    void swipScrollView(int direction) override;
    void scrollViewStopped(stage::ScrollView* view) override;

    // Leaves for the home screen (home button and back key).
    void backMainLayer(stage::Node* sender);
    // The lion's speech bubble and greeting.
    void addLionWord();
    // The lion's waving loop.
    void lionMoveHandAction(stage::Node* sprite);
    // One cycle of the three lights.
    void IceLight();
    void removeSprite(stage::Node* sprite);
    // Runs the frame animation `name` + 1..count + ".png" (backward when `reverse` is non-zero)
    // on `node`, `delay` seconds per frame, once or forever.
    void init_Action(const std::string& name, int count, stage::Node* node, bool forever,
                     int reverse, float delay);

    stage::ScrollView* getScrollView() const { return scrollView_; }
    // The houses (touch targets) in the order of the map file.
    const std::vector<stage::Sprite*>& getHouses() const { return houses_; }
    stage::Sprite* getRotatingSprite() const { return rotatingSprite_; }

  private:
    void addBackdrops();
    void addMapSprites();
    void addMapSprite(const stage::Dictionary& entry, size_t index);
    void startBehaviour(stage::Sprite* sprite, int tag);
    void addRotatingSprite();
    void addEdgePictures();
    void addHomeButton();
    stage::Node* content() const;

    stage::ScrollView* scrollView_ = nullptr;
    std::vector<stage::Sprite*> houses_;
    stage::Sprite* rotatingSprite_ = nullptr;
};
