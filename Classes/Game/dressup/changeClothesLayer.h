#pragma once

#include <string>
#include <vector>

#include "Game/dressup/DressupData.h"
#include "Game/dressup/Outfit.h"
#include "GameBaseLayer.h"
#include "stage/stage.h"

// The dress-up game: a wardrobe on the left shows one set of clothes or beach things at a time,
// the lion stands on the right and the child drags things onto him. He names each thing picked
// up, reacts to what he is made to wear, imagines what to do in a thought bubble and can be
// photographed. The methods live in three files: the scene and its paging
// (changeClothesLayer.cpp), the dressing rules (DressingRules.cpp) and the lion's talk and the
// photo (LionTalkAndPhoto.cpp).
class changeClothesLayer : public GameBaseLayer {
  public:
    // Asked before every other touch delegate.
    static constexpr int kTouchPriority = -2147483647;

    static stage::Ptr<stage::Scene> scene() { return stage::Scene::createWith(create()); }
    static stage::Ptr<changeClothesLayer> create() {
        return stage::createNode<changeClothesLayer>();
    }

    ~changeClothesLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;
    void ccTouchCancelled(stage::Touch* touch) override;

    // Builds list `listIndex` of the layout file (0 the fixed scene, 1-7 the wardrobe sets):
    // mode 0 at the layout places, 1 every item 600 points to the left, 2 every item 80 points
    // to the left with the door open.
    void setInterface(int listIndex, int mode);
    void changeLionStyle();
    void lionNormalStyle();
    void init_Action_Rest(const std::string& name, int count, stage::Node* node, bool forever,
                          int reverse, float delay);
    void changeZorder(stage::Node* item);
    void resetCanTouchView();
    void resetLionSayNum();
    void preloadAudio();
    void unloadAudio();

    void playWordAudio(int tag);
    void playLionPaopao(stage::Node* item);

    void lionSay(int line);
    void lionSayHello();
    void addPaopao();
    void removePaopao();
    void cameraRun();
    void removeLizi();
    void snapshotScreen(stage::Node* node);

    // State, read by tests.
    int getCurInterface() const { return curInterface; }
    int getCurrentTag() const { return currentTag; }
    int worn(dressup::Place place) const { return outfit.worn(place); }
    int getLionSayNum() const { return lionSayNum; }
    int getBoardType() const { return boardType; }
    bool getCanTouch() const { return canTouch; }
    bool getPhotoShown() const { return photoShown; }
    const std::vector<stage::Ptr<stage::Sprite>>& getClothesArray() const { return clothesArray; }
    bool isPickable(int tag) const;
    // The full path of the photo file.
    static std::string photoPath();

  private:
    struct LayoutEntry {
        int tag = 0;
        float x = 0, y = 0;
        int z = 0;
        std::string img;
    };
    // The entry of a wardrobe item or door in its set's list (tag 0 when there is none).
    LayoutEntry layoutEntry(int tag) const;
    const stage::Array& layoutList(int listIndex) const;
    stage::Sprite* child(int tag) const { return getChildByTag<stage::Sprite>(tag); }

    // Paging.
    void turnPrevious(stage::Sprite* arrow);
    void turnNext(stage::Sprite* arrow);
    void turnArrow(stage::Sprite* arrow);
    std::vector<stage::Sprite*> wardrobeItems(int set) const;
    void setMood(int mood);

    // Dressing.
    bool pickFromWardrobe(const stage::Vec2& point);
    bool pickWorn(const stage::Vec2& point);
    void putOn(stage::Sprite* item, const stage::Vec2& drop);
    void backToWardrobe(stage::Sprite* item);
    void throwOff(stage::Sprite* item, float delay, float seconds);
    void wornDropped(stage::Sprite* item, dressup::Place place, const stage::Vec2& drop);
    void takeOff(stage::Sprite* item, dressup::Place place);
    void changeHands(stage::Sprite* item, dressup::Place from, dressup::Place to);
    void startEffect(int tag);
    void celebrate();
    void moveCard(const stage::Vec2& at, float seconds);
    void hideCard(float seconds);
    void removeFromWardrobe(stage::Sprite* item);
    void addToWardrobe(stage::Sprite* item);

    // Talk and photo.
    void endTalkLater();
    void takePhoto();
    void dismissPhoto();
    bool writePhoto(stage::Node* node);
    void showPhoto();

    int curInterface = 0;
    int currentTag = 0;
    int startX = 0, startY = 0;
    dressup::Outfit outfit;
    int lionSayNum = 0;
    int boardType = 0;
    stage::ActionHandle moodTimer;
    stage::ActionHandle cameraShake;
    stage::ActionHandle bubbleDelay;
    stage::ActionHandle bubbleTimer;
    stage::ActionHandle wordFadeA, wordFadeB;
    bool canTouch = false;
    bool photoShown = false;
    std::vector<stage::Ptr<stage::Sprite>> clothesArray;
    stage::Dictionary layout;
};
