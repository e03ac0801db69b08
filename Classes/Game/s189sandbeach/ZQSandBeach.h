#pragma once

#include <string>
#include <vector>

#include "GameBaseLayer.h"
#include "stage/stage.h"

class ZQRainSprite;
class ZQSwimSprite;
class ZQToolSprite;

// The beach: five things pop up on the sand, the sea buries them, and the child finds them with
// a metal detector; each flies into the swim ring that shows its shape. A crab may be hidden
// too. When all five are found a new hunt begins. A hint button shows the next thing; a weather
// button brings rain.
class ZQSandBeach : public GameBaseLayer {
  public:
    static stage::Ptr<stage::Scene> scene() { return stage::Scene::createWith(create()); }
    static stage::Ptr<ZQSandBeach> create() { return stage::createNode<ZQSandBeach>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;
    void ccTouchCancelled(stage::Touch* touch) override;

    // The hunt, step by step (run on the sea).
    void addRadomSprite();
    void hideSandThings();
    void coverSpriteFadeOut(stage::Node* node);
    void rotateSeaCome();
    void seaRotate();
    void rotateSeaGo();
    void addSwimThings();
    void removeSwimThings();
    void changeCanMove();
    void quesShow();
    void quesHide();
    // Buttons.
    void addAnswer(stage::Node* sender = nullptr);
    void changeWeather(stage::Node* sender = nullptr);
    // Finding.
    void removeFromArray(stage::Node* thing);
    void addWordBoard(stage::Node* thing);
    void setSwimThingLight(stage::Node* icon);
    void gameEnd();
    void setLionPosition();
    void playAudio(const std::string& path);
    void playAudioLoop();
    void stopAudioLoop();
    void remove(stage::Node* node);

    // State, read by tests.
    const std::vector<stage::Ptr<stage::Sprite>>& getSandThings() const { return sandThings; }
    const std::vector<stage::Ptr<ZQSwimSprite>>& getSwimRings() const { return swimRings; }
    ZQToolSprite* getToolSprite() const { return toolSprite; }
    ZQRainSprite* getRainSprite() const { return rainSprite; }
    stage::Sprite* getWeatherFace() const { return weatherFace; }
    stage::Sprite* getBackground() const { return background; }
    stage::Sprite* getShellA() const { return shellA; }
    stage::Sprite* getShellB() const { return shellB; }
    stage::Sprite* getSea() const { return sea; }
    stage::Sprite* getSeaStrip() const { return seaStrip; }
    stage::Sprite* getLion() const { return lion; }
    stage::Node* getQuestionButton() const { return questionButton; }
    bool getIsDragging() const { return isDragging; }
    int getRevealTag() const { return revealTag; }
    bool getIsSunny() const { return isSunny; }
    bool getCanMove() const { return canMove; }
    bool getHintShowing() const { return hintShowing; }
    const std::string& getCrabName() const { return crabName; }
    unsigned getRainSoundId() const { return rainSoundId; }
    // The hiding places of the file (asset path or absolute), or the built-in six when it
    // holds fewer usable places (logged).
    static std::vector<stage::Vec2> loadHidingPlaces(const std::string& path);
    // The detector's looping sound and the last alarm, shared by every beach.
    static unsigned moveSoundId;
    static unsigned alarmSoundId;

  private:
    void addBeach();
    void addSwimRings();
    void addLion();
    void addButtons();
    // Steps 4..13 of the hunt: the sea buries the things, withdraws, the rings fill, the
    // detector comes.
    std::vector<stage::Ptr<stage::FiniteTimeAction>> buryAndSearchSteps();
    void walkLion(float wait);
    // The sprite of sandThings with this tag, or null.
    stage::Sprite* sandThing(int tag) const;
    bool isCrab(const stage::Node* node) const;
    void startReveal(stage::Sprite* thing);
    void completeReveal(stage::Sprite* thing);
    void cancelReveal(stage::Sprite* thing);
    // Rings the detector is off spring back home; with `pushUnder`, rings under it sink.
    void moveRings(bool pushUnder, float dy);
    void placeTool(const stage::Vec2& touch);
    void sparkle(const stage::Vec2& where, int z);
    // The ring icon for a thing tag, or null.
    stage::Node* ringIcon(int thingTag) const;

    std::vector<stage::Ptr<stage::Sprite>> sandThings;
    std::vector<stage::Ptr<ZQSwimSprite>> swimRings;
    ZQToolSprite* toolSprite = nullptr;
    ZQRainSprite* rainSprite = nullptr;
    stage::Sprite* weatherFace = nullptr;
    stage::Sprite* background = nullptr;
    stage::Sprite* shellA = nullptr;
    stage::Sprite* shellB = nullptr;
    stage::Sprite* sea = nullptr;
    stage::Sprite* seaStrip = nullptr;
    stage::Sprite* lion = nullptr;
    bool isDragging = false;
    int revealTag = 0;
    bool isSunny = true;
    bool canMove = false;
    std::string crabName;
    stage::Node* questionButton = nullptr;
    bool hintShowing = false;
    unsigned crabSoundId = 0;
    unsigned rainSoundId = 0;
};
