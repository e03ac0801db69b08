#pragma once

#include <vector>

#include "GameBaseLayer.h"
#include "stage/stage.h"

class ObjSprite;
namespace stage {
class Framebuffer;
}

// The supermarket: the lion pushes a cart along long shelves (two arrows walk it), the child
// picks items off the shelves, hears their words and drops the six of the shopping list into
// the cart; then the lion leaves and the next trip begins.
class Marvo_ShoppingLayer : public GameBaseLayer {
  public:
    using ObjList = std::vector<stage::Ptr<ObjSprite>>;

    static stage::Ptr<stage::Scene> scene() { return stage::Scene::createWith(create()); }
    static stage::Ptr<Marvo_ShoppingLayer> create() {
        return stage::createNode<Marvo_ShoppingLayer>();
    }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void ccTouchesBegan(const std::vector<stage::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<stage::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<stage::Touch*>& touches) override;
    void ccTouchesCancelled(const std::vector<stage::Touch*>& touches) override;

    // Walking.
    void lionMoveForward();
    void stepForward(float dt = 0);
    void stepBackward(float dt = 0);
    void stopStepForward();
    void stopStepBackward();
    void backToFirstFrame();
    void forwardPromtf();
    void backwardPromtf();

    // Picking: the solid-pixel test in the near backdrop's space, and the word over the copy.
    bool isHaveAlpha(stage::Vec2 point, stage::Sprite* sprite);
    void addWord(ObjSprite* copy);

    // A shopping trip.
    void cloud();
    void lionSayGoShopping();
    void needObjsOut();
    void playObjOutEffect();
    void foodIn();
    void rightAppear(int kind);
    void lionHappy();
    void lionSayNo();
    void lionSayBye();
    void lionOut();
    void restart();

    void myRemove(stage::Node* node);

    // State, for tests and the tour.
    const ObjList& getShelfItems() const { return shelfItems; }
    const std::vector<stage::Ptr<stage::Sprite>>& getShoppingList() const { return shoppingList; }
    const ObjList& getCartContents() const { return cartContents; }
    const ObjList& getTakenItems() const { return takenItems; }
    // The kinds drawn for this trip's list, in board order.
    const std::vector<int>& getListKinds() const { return listKinds; }
    ObjSprite* getDraggedCopy() const { return draggedCopy; }
    ObjSprite* getPickedItem() const { return pickedItem; }
    bool isDragging() const { return dragging; }
    bool isWalkingForward() const { return walkingForward; }
    bool isWalkingBack() const { return walkingBack; }
    stage::Sprite* getNearBackdrop() const { return nearBackdrop; }
    stage::Sprite* getFarBackdrop() const { return farBackdrop; }
    stage::Sprite* getCart() const { return cart; }
    stage::Sprite* getLion() const { return lion; }
    stage::Sprite* getArrow(bool forward) const { return forward ? forwardArrow : backArrow; }
    // The first shelf item of `kind` still on its shelf, or null.
    ObjSprite* shelfItemOfKind(int kind) const;

  private:
    void stockShelves();
    void addCartAndLion();
    void addBoardAndArrows();
    // The touch with id 0, or null.
    static stage::Touch* firstFinger(const std::vector<stage::Touch*>& touches);
    // The shelf item under a point of the layer that decides a pick (see the scan), or null.
    ObjSprite* itemUnder(stage::Vec2 point) const;
    void pick(ObjSprite* item, stage::Vec2 point);
    void pressArrow(bool forward);
    void lionMoveBackward();
    void drop(stage::Vec2 point);
    // The end of a trip: the copy being dragged goes back, a walk stops.
    void settleForCompletion();
    // Runs a walking run of frames forward (backward when `reverse`) forever on `node`.
    void walkFrames(stage::Node* node, const assets::FrameRun& run, bool reverse);
    stage::Ptr<stage::Action> lionNods(unsigned times, bool restore);

    stage::Sprite* farBackdrop = nullptr;
    stage::Sprite* nearBackdrop = nullptr;
    stage::Sprite* cart = nullptr;
    stage::Sprite* lion = nullptr;
    stage::Sprite* board = nullptr;
    stage::Sprite* forwardArrow = nullptr;
    stage::Sprite* backArrow = nullptr;
    ObjList shelfItems;
    std::vector<stage::Ptr<stage::Sprite>> shoppingList;
    std::vector<int> listKinds;
    ObjList cartContents;
    ObjList takenItems;
    bool walkingForward = false;
    bool walkingBack = false;
    unsigned walkSound = 0;
    bool dragging = false;
    ObjSprite* draggedCopy = nullptr;
    ObjSprite* pickedItem = nullptr;
    // The arrow the handled touch went down on, until it lifts or slides off.
    stage::Sprite* pressedArrow = nullptr;
    stage::Ptr<stage::Framebuffer> pixelTarget;
    stage::Vec2 lastTouch;
};
