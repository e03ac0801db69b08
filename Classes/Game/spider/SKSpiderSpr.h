#pragma once

#include <map>
#include <string>

#include "stage/stage.h"

class SKInsect;

// A spider of the spider game: hangs on its thread, shoots a thread at caught insects, eats
// them and grows; hides from the rain.
class SKSpiderSpr : public stage::Sprite {
  public:
    static stage::Ptr<SKSpiderSpr> creatSpider(bool isBoy);

    // Aims the shooting thread at the insect, pulls it in and eats it.
    void shoot(SKInsect* insect);
    void PlayEat();
    void growUp();
    void PlayStandBy();
    void PlayRain();
    void PlayRain2();
    void turnToStandBy();
    void turnToStandBy2();
    void sayHungry();
    void sayMarvo();
    void voiceOfEat();
    void voiceFallDown();
    void voiceRaining();

    // Starts one of the repeating animations ("standBy", "fly", "eat", "rain").
    void play(const std::string& name);
    // The rotation `shoot` gives the thread for a target at `target` (same space as the spider).
    float aimAngle(const stage::Vec2& target) const;

    bool isBoy = false;
    int meals = 0;
    std::map<std::string, stage::Ptr<stage::Action>> actions;

  private:
    void say(int lineTag, const char* clip);
};
