#pragma once

#include <array>
#include <map>

#include "Game/swimming/CZQSCSwimmingData.h"
#include "Game/swimming/PoolState.h"
#include "GameBaseLayer.h"
#include "stage/stage.h"

// The swimming-pool game: a busy pool in which animals, cabin doors, boats and props react to
// taps, show word boards and say their words. There is no goal; the child leaves by the base
// layer's home button or the back key.
class CZQSCSwimming : public GameBaseLayer {
  public:
    static stage::Ptr<stage::Scene> scene();
    static stage::Ptr<CZQSCSwimming> create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;
    void ccTouchCancelled(stage::Touch* touch) override;

    // Inner operations, run directly or as call-backs.
    void createBoardWord();
    void initSprite();
    void randomShowLion();
    void randomShowAnimal(int sceneIndex, int doorIndex);
    void showBoardAndVideo(stage::Node* sprite);
    void animalActions(stage::Node* sprite);
    void setCanTouch(stage::Node* sprite);
    void spriteAction1(stage::Node* sprite);
    void spriteAction2(stage::Node* sprite);
    void spriteAction3(stage::Node* sprite);
    void reversedDoorAction(stage::Node* door);
    void beeSpriteAction();
    void flyBack(stage::Node* bee);
    void mouseSpriteAction();
    void showSpray(stage::Node* splash);
    void createWaterHall();
    void createPaoPao();
    void createWaterRipple(stage::Node* sprite);
    void elePlayVideo();
    void hiddenSprite(stage::Node* sprite);
    void showSprite(stage::Node* sprite);
    void removeSpriteSelf(stage::Node* node);

    // State, read by tests.
    stage::SpriteBatchNode* getPoolBatch() const { return poolBatch; }
    stage::SpriteBatchNode* getBoardBatch() const { return boardBatch; }
    stage::Sprite* pool(int tag) const;
    stage::Sprite* board(int tag) const;
    int getIceLicks() const { return state.iceLicks(); }
    int getLastDoor() const { return state.lastDoor(); }
    // The ready flag of the thing with this tag (doors share one); false for other tags.
    bool isReady(int tag) const { return state.isReady(tag); }

  private:
    // Applies the rule of `sprite`'s tag to a touch; true when the touch is claimed (the rest of
    // the loop is skipped), `stop` when the loop ends without a claim.
    bool touchRule(stage::Sprite* sprite, bool& stop);
    void touchDoor(stage::Sprite* door, bool& stop);
    // Board and word, then the animal's act.
    void startAct(stage::Sprite* animal);
    // Dives (true: the release comes to the touch-ended handler) or paddles away and back.
    bool diveOrPaddle(stage::Sprite* duck);
    void lickIceCream(stage::Sprite* ice);
    void toggleProp(stage::Sprite* prop);
    void toggleChair(stage::Sprite* chair);
    void toggleUmbrella(stage::Sprite* umbrella);
    void popBubble(stage::Sprite* bubble);
    // Lets go of what this touch pressed (the duck or the ball), if anything.
    void release(int touchId);
    void actRabbit(stage::Node* rabbit);
    void actElephant(stage::Node* elephant);
    void actMouse(stage::Node* mouse);
    void actCat(stage::Node* cat);
    void actLionSide(stage::Node* lion);
    void actLionBoard(stage::Node* lion);
    void lionJumpsIn(stage::Node* lion, const swimming::Leg* path, size_t count, int splashTag,
                     float splashDelay);
    // Adds a particle system that removes itself when done, and after `seconds` at the latest.
    void addEffect(const char* plist, stage::Vec2 at, int z, float seconds, int tag = -1);
    void showFrame(stage::Node* sprite, const char* frame);

    stage::SpriteBatchNode* poolBatch = nullptr;
    stage::SpriteBatchNode* boardBatch = nullptr;
    std::array<stage::Vec2, 4> roomPoints{};
    stage::ActionHandle catWalkAnim, catBackAnim, mouseSwimAnim, duckDive;
    stage::Vec2 duckHome;  // where the duck swam when it dived
    stage::Node* touchedSprite = nullptr;
    std::map<int, stage::Node*> heldBy;  // touch id -> the duck or ball it pressed
    unsigned catSoundId = 0;
    int touchedTag = 0;
    // Ready flags, the last door, the licks and the toggles.
    swimming::PoolState state;
};
