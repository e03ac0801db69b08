/*
 * Gathers the whole state of one shop scene in a single layer, so its customer, counter and juice
 * steps work on the same members and a change made by one is seen by the others. Many of the timed
 * steps take a node that defaults to nullptr, which lets the same method serve as an action's
 * call-back or be called directly. Touches come in through the four ccTouch overrides, and the
 * private part keeps separate helpers for starting a drag, ending it and trying each kind of drop.
 * The initial values at the bottom define a fresh scene.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/icecream/IcecreamData.h"
#include "GameBaseLayer.h"
#include "stage/stage.h"

// The ice-cream and juice shop: the lion and the rabbit come to the counter in turn, say what
// they want, the child picks the right sign and builds the treat from the counter's things, the
// customer eats it, cheers and walks out, and the next one comes. A weather button brings rain.
//
// The orders, the customers and the touch dispatch are in ZQIcecream_JuiceLayer.cpp; the counter
// and the ice cream in IcecreamCounter.cpp; the juice in IcecreamJuice.cpp.
class ZQIcecream_JuiceLayer : public GameBaseLayer {
  public:
    // Each call builds a new layer, so a new scene starts from the initial values below and not
    // from the state of an earlier one.
    static stage::Ptr<stage::Scene> scene() { return stage::Scene::createWith(create()); }
    static stage::Ptr<ZQIcecream_JuiceLayer> create() {
        return stage::createNode<ZQIcecream_JuiceLayer>();
    }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;
    void ccTouchCancelled(stage::Touch* touch) override;

    // Customers and orders (timed call-backs).
    void animalchoose(stage::Node* node = nullptr);
    void animalWaitAction(stage::Node* node = nullptr);
    void animalSayAction(stage::Node* node = nullptr);
    void animalSeeAction(stage::Node* node = nullptr);
    void animalHappyAction(stage::Node* node = nullptr);
    void animalWaiticeaction(stage::Node* node = nullptr);
    void animalReaPtAc(stage::Node* node = nullptr);
    void animalMoveOut(stage::Node* node = nullptr);
    void animalSayLike(stage::Node* node = nullptr);
    void animalWantWord(stage::Node* node = nullptr);
    void animalDragballaction(stage::Node* node = nullptr);
    void wordframeChangeone(stage::Node* node = nullptr);
    void wordframeChange(stage::Node* node = nullptr);
    void chousemovedown(stage::Node* node = nullptr);
    void chousemoveup(stage::Node* node = nullptr);
    void chouseClickChange(stage::Node* node = nullptr);
    // Unlike the steps around it this one has no default, so the caller must pass a node.
    void repeatFoverSprite(stage::Node* node);
    void changtianqi(stage::Node* node = nullptr);
    void icecremGotoEat(stage::Node* node = nullptr);

    // The counter and the ice cream.
    void addstuffOnboard(stage::Node* node = nullptr);
    void stuffoutboard(stage::Node* node = nullptr);
    void addJstuffOnboard(stage::Node* node = nullptr);
    void stuffoutJboard(stage::Node* node = nullptr);
    void changSpriteZord(stage::Node* sprite);

    // The juice.
    void buttonJudage(stage::Node* node = nullptr);
    void buttonBigsmall(stage::Node* node = nullptr);
    // Takes no node, so a call-back that hands one over has to wrap this call.
    void makeJuicing();
    void buttonClickChang(stage::Node* glass);
    void changJuicing(stage::Node* glass);
    void changcolorSprite(stage::Node* glass);
    void batchReinit(stage::Node* node = nullptr);
    void addwaterjuicing(stage::Node* cup);
    void changewatersprite(stage::Node* bar);

    // State, read by tests and the tour.
    int getCustomerCount() const { return customerCount; }
    bool getIsRabbit() const { return isRabbit; }
    // An int and not a bool, because the field starts at -1. Compare it with a value instead of
    // testing it for truth: -1 counts as true just as 1 does.
    int getWantsJuice() const { return wantsJuice; }
    int getDragTag() const { return dragTag; }
    bool getIsSunny() const { return isSunny; }
    bool getChoiceOpen() const { return choiceOpen; }
    bool getRainTalkOpen() const { return rainTalkOpen; }
    bool getFruitInJuicer() const { return fruitInJuicer; }
    bool getButtonReady() const { return buttonReady; }
    int getScoopLayout() const { return scoopLayout; }
    int getJuiceKind() const { return juiceKind; }
    int getLastFruit() const { return lastFruit; }
    int getPressCount() const { return pressCount; }
    int getCupTag() const { return cupTag; }
    int getIcePage() const { return icePage; }
    int getJuicePage() const { return juicePage; }
    // Gives the live list and not a copy, so a reference kept across a step shows the later
    // contents. Copy it to compare before and after.
    const std::vector<std::string>& getFruitDigits() const { return fruitDigits; }
    // The three counts are taken at the moment of the call; unlike the list getters they do not
    // follow later changes.
    size_t emptySlotCount() const { return emptySlots.size(); }
    size_t placedScoopCount() const { return placedScoops.size(); }
    size_t juicePieceCount() const { return juicePieces.size(); }
    // The sprite getters hand out plain pointers that may be null, since the fields start that
    // way. They give the caller no share in the sprite's lifetime.
    stage::Sprite* getAnimal() const { return animal; }
    stage::Sprite* getBackground() const { return background; }
    stage::Sprite* getRainSprite() const { return rainSprite; }
    stage::Sprite* getWeatherButton() const { return weatherButton; }
    stage::SpriteBatchNode* getProductBatch() const { return productBatch; }
    stage::Sprite* getOkButton() const { return okButton; }
    stage::Sprite* getTitleBoard() const { return titleBoard; }
    stage::Sprite* getIceBoard() const { return iceBoard; }
    stage::Sprite* getDrinkBoard() const { return drinkBoard; }
    stage::Sprite* getStand() const { return stand; }
    stage::Sprite* getBubble() const { return bubble; }
    stage::Sprite* getWordSprite() const { return wordSprite; }
    stage::Sprite* getJuicerButton() const { return juicerButton; }
    stage::Sprite* getJuicerLid() const { return juicerLid; }
    // Loop over this by reference: copying the vector also copies a Ptr for each sprite, and so
    // holds on to sprites the layer may have let go.
    const std::vector<stage::Ptr<stage::Sprite>>& getIceItems() const { return iceItems; }
    const std::vector<stage::Ptr<stage::Sprite>>& getJuiceItems() const { return juiceItems; }

  private:
    using SpriteList = std::vector<stage::Ptr<stage::Sprite>>;

    // Construction.
    stage::Sprite* addSprite(const char* frame, stage::Vec2 at, int z, stage::Node* parent);
    void addCounterItems();
    void pulseWeatherButton();
    // Customers.
    const icecream::AnimalLook& look() const;
    // Returns a const reference, so callers read the lines in place and cannot change them.
    const icecream::Lines& lines() const;
    void stopAnimalAnimation();
    void playAnimal(const icecream::Frames& frames, int times, bool thenIdle);
    void sayWish(bool thenWantWord);
    void chooseSign(bool juiceSign, stage::Vec2 point);
    void stopSigns();
    void switchWeather();
    void remarkOnRain();
    void burst(const char* particle, stage::Vec2 at);
    void showPicture(stage::Sprite* sprite, const char* frame);
    // The counter: showing pages, dragging copies and the drop rules.
    void showItems(const SpriteList& items, size_t first);
    // The const list fixes which sprites are in it, not their state: the sprites behind the
    // pointers can still be changed.
    void hideItems(const SpriteList& items);
    void layOutScoops(stage::Node* cone);
    bool startDrag(stage::Vec2 point);
    // The flag lets a finished and a cancelled touch share one ending.
    void endDrag(stage::Vec2 point, bool cancelled);
    void failDrop(stage::Sprite* copy);
    // dropCone() and dropCup() get no touch point, so they can decide only from the copy and the
    // layer's state; the other drop methods are given the point as well.
    bool dropCone(stage::Sprite* copy);
    bool dropScoop(stage::Sprite* copy, stage::Vec2 point);
    bool dropTopping(stage::Sprite* copy, stage::Vec2 point);
    bool dropFruit(stage::Sprite* copy, stage::Vec2 point);
    bool dropCup(stage::Sprite* copy);
    bool dropDecoration(stage::Sprite* copy, stage::Vec2 point);
    // The juice.
    void addJuicer();
    void pressJuicerButton();
    void finishJuice();
    void showDecorations();
    void tintGlass(stage::Node* glass);

    // Sprites.
    stage::Sprite* background = nullptr;
    // Plain pointers do not keep a sprite alive. When a sprite is removed from the scene, its
    // field here must not be used again until it is set anew.
    stage::Sprite* rainSprite = nullptr;
    stage::Sprite* weatherButton = nullptr;
    stage::SpriteBatchNode* productBatch = nullptr;
    stage::Sprite* animal = nullptr;
    stage::Sprite* okButton = nullptr;
    stage::Sprite* titleBoard = nullptr;
    stage::Sprite* iceBoard = nullptr;
    stage::Sprite* drinkBoard = nullptr;
    stage::Sprite* stand = nullptr;
    stage::Sprite* bubble = nullptr;
    stage::Sprite* wordSprite = nullptr;
    stage::Sprite* juicerBody = nullptr;
    stage::Sprite* juicerLid = nullptr;
    stage::Sprite* juicerBase = nullptr;
    stage::Sprite* juicerButton = nullptr;

    // Item lists.
    SpriteList iceItems;
    // These lists hold a Ptr to each sprite, so a sprite taken out of the scene lives on while it
    // is listed. Erase the entry to let it go.
    SpriteList juiceItems;
    SpriteList emptySlots;
    SpriteList placedScoops;
    std::vector<std::string> fruitDigits;
    std::vector<std::string> pieceNames;
    SpriteList juicePieces;

    // Counters and flags.
    int customerCount = 0;
    bool isRabbit = false;
    // -1 is the start value, distinct from both 0 and 1, so an order not yet chosen can be told
    // from either answer.
    int wantsJuice = -1;
    // Also starts at -1, which keeps 0 usable as a tag.
    int dragTag = -1;
    stage::Vec2 dragStart;
    int icePage = 0, juicePage = 0, scoopLayout = 0, juiceKind = 0, lastFruit = 0, cupTag = 0,
        pressCount = 0, colourStep = 0;
    unsigned rainSoundId = 0;
    bool isSunny = true;
    bool choiceOpen = false;
    // The signs hang still in front of the customer (from landing until they go up).
    bool signsLanded = false;
    // These start open while choiceOpen starts closed, so a fresh layer does not have one common
    // value for its flags.
    bool coneOpen = true, scoopOpen = true, toppingOpen = true, fruitOpen = true, cupOpen = true,
         decorOpen = true;
    bool fruitInJuicer = false;
    // Starts true although fruitInJuicer starts false: a ready button does not imply fruit in the
    // juicer, and code that needs both must test both.
    bool buttonReady = true;
    bool rainTalkOpen = false;
};
