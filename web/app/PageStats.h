#pragma once

#include <string>

namespace web {

// What the page tells about the running game, for its tests and benchmark: the console lines
// "web: first frame" and "web: scene <Layer>", and window.seasideStats (frames, frame times,
// the time of the first frame and of the home screen's first frame, the scene's name).
class PageStats {
  public:
    // After each frame, with the time spent in it.
    void frameDone(double workMs);

  private:
    std::string sceneName_;
    bool firstFrame_ = false;
    bool homeFrame_ = false;
};

}  // namespace web
