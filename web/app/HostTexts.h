#pragma once

#include <string>

namespace web {

// The texts the host draws over the game (the grown-ups' gate and corner) with where they are,
// as `window.seasideHost`: [{text, x, y}] in design points, for the browser test to read and
// tap the page as a grown-up would. Updated after a frame that changed them.
class HostTexts {
  public:
    void frameDone();

  private:
    std::string last_;
};

}  // namespace web
