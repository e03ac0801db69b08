#pragma once

#include <vector>

#include "GameBaseLayer.h"
#include "stage/stage.h"

class SKInsect;
class SKSpiderSpr;

// The spider game: insects fly into a web, the child catches them, a spider eats them and
// grows; after ten meals the next spider comes. A weather button brings rain, which closes the
// web and lets the child pull the spiders on their threads.
class SKSpiderGame : public GameBaseLayer {
  public:
    static stage::Ptr<stage::Scene> scene();
    static stage::Ptr<SKSpiderGame> create();
    // The game built by the last scene() (none once it is gone).
    static SKSpiderGame* shareGame();

    ~SKSpiderGame() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(stage::Touch* touch) override;
    void ccTouchMoved(stage::Touch* touch) override;
    void ccTouchEnded(stage::Touch* touch) override;
    void ccTouchCancelled(stage::Touch* touch) override;

    // Timed call-backs.
    void initOneInsect();
    void insectAway(SKInsect* insect);
    void dealAway(SKInsect* insect);
    void recycleInsect(SKInsect* insect);
    void testEat(float dt = 0);
    void testEat2(float dt = 0);
    void changeSpider();
    void changeSpider2();
    void changeSpider3();
    void changeSpider4();
    void weatherSwitch(stage::Node* sender = nullptr);
    void turnOnWeather();
    void callRain();
    void callRain2();
    void callSun();
    void callSun2();
    void comeVoice();

    // Curved paths: into the web to a random point, and from `insect` out to its leave point.
    stage::BezierConfig getBezier();
    stage::BezierConfig getBezierLeave(SKInsect* insect);

    // State, read by the spiders and by tests.
    SKSpiderSpr* getBoySpider() const { return boySpider; }
    SKSpiderSpr* getGirlSpider() const { return girlSpider; }
    SKSpiderSpr* getMainSpider() const { return mainSpider; }
    SKSpiderSpr* getSecondSpider() const { return secondSpider; }
    SKSpiderSpr* getHeldSpider() const { return heldSpider; }
    const std::vector<stage::Ptr<SKInsect>>& getFreeInsects() const { return freeInsects; }
    const std::vector<stage::Ptr<SKInsect>>& getFlyingInsects() const { return flyingInsects; }
    const std::vector<stage::Ptr<SKInsect>>& getCaughtInsects() const { return caughtInsects; }
    bool getIsRaining() const { return isRaining; }
    bool getWeatherReady() const { return weatherReady; }
    int getSpeedLevel() const { return speedLevel; }
    stage::SpriteBatchNode* getInsectBatch() const { return insectBatch; }
    stage::SpriteBatchNode* getSpiderBatch() const { return spiderBatch; }
    stage::Sprite* getWeatherFace() const { return weatherFace; }
    stage::Sprite* getClosedSign() const { return closedSign; }
    stage::ProgressTimer* getWeb() const;
    // True while a spider arrives or leaves (the intro and every change of phase).
    bool isChangingSpider() const { return changingSpider; }
    // The web area where insects can be caught.
    static stage::Rect webArea();

  private:
    void addBackgrounds();
    void addSpiders();
    void addWeatherButton();
    // Caught, flying or escaping: the insect flies off to its leave point, then dealAway.
    void flyOff(SKInsect* insect, float seconds, bool rainPose);
    // An insect under the point that may be touched (in the web, not in front of a spider).
    bool touchable(SKInsect* insect, const stage::Vec2& point) const;
    void escape(SKInsect* insect);
    void catchInsect(SKInsect* insect);
    // The spiders on their threads now (none while one arrives or leaves).
    std::vector<SKSpiderSpr*> presentSpiders() const;
    // A spider drops in from above, then asks for food.
    void dropIn(SKSpiderSpr* spider);
    void startEating(bool twoSpiders);

    stage::SpriteBatchNode* insectBatch = nullptr;
    stage::SpriteBatchNode* spiderBatch = nullptr;
    SKSpiderSpr* boySpider = nullptr;
    SKSpiderSpr* girlSpider = nullptr;
    SKSpiderSpr* mainSpider = nullptr;
    SKSpiderSpr* secondSpider = nullptr;
    std::vector<stage::Ptr<SKInsect>> freeInsects;
    std::vector<stage::Ptr<SKInsect>> flyingInsects;
    std::vector<stage::Ptr<SKInsect>> caughtInsects;
    bool isRaining = false;
    stage::Sprite* weatherFace = nullptr;
    bool weatherReady = true;
    stage::Sprite* closedSign = nullptr;
    SKSpiderSpr* heldSpider = nullptr;
    int speedLevel = 1;
    bool changingSpider = false;
};
