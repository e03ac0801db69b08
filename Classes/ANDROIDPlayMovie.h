#pragma once

#include "stage/stage.h"

// Holds the home scene while the host plays the intro video; at the video's end the scene goes
// on stage and the holder goes away. At most one holder exists.
class ANDROIDPlayMovie {
  public:
    // Makes the holder for `scene` and makes it the process-wide holder.
    static ANDROIDPlayMovie* create(stage::Ptr<stage::Scene> scene);
    // Asks the host to play the intro video.
    static void PlayVideo();
    // The pending holder, or null when no video is pending.
    static ANDROIDPlayMovie* sharePlayer();

    // Runs the stored scene as the first scene and deletes this holder.
    void moviePlayEnd();

    // Deletes a pending holder (registered as a singleton reset).
    static void reset();

  private:
    ANDROIDPlayMovie() = default;
    bool init(stage::Ptr<stage::Scene> scene);

    stage::Ptr<stage::Scene> scene_;
};
