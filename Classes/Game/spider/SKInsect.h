#pragma once

#include <map>
#include <string>

#include "stage/stage.h"

// An insect of the spider game: flies in, can be caught in the web and shows its word.
class SKInsect : public stage::Sprite {
  public:
    // The next kind of the program-wide counter (mosquito, bee, butterfly, fly, ...).
    static stage::Ptr<SKInsect> creatInsect();
    // Insects created since the program started (the counter of kinds).
    static int createdCount();

    // Starts the repeating "fly" / "rain" animation.
    void PlayFly();
    void PlayRain();
    // Caught: stops, shows the caught frame, shows its word box and says its word.
    void PlayCatched();
    // Hides both word boxes (an insect going back to the pool shows no word).
    void hideWords();

    // The word box PlayCatched uses at the insect's current height.
    stage::Sprite* wordBoxInUse() const;

    std::string framePrefix;
    std::map<std::string, stage::Ptr<stage::Action>> actions;
    stage::Vec2 leavePoint;
    std::string wordClip;
    int kind = 0;

  private:
    void play(const std::string& name);
};
