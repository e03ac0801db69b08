#pragma once

#include <cstddef>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/Texture2D.h"

namespace stage {

class Renderer;

// A software GL driver (llvmpipe) compiles code for each kind of batch the first time one is
// drawn: texture sizes of and off powers of two, opaque, blended or added, nearest or filtered,
// white, one colour a triangle or shaded across it, and plain colour without a texture.
// That takes milliseconds a kind, and lands on the first frame of the scene that first needs it.
// These draws make every kind once, a few a frame from the renderer's second frame on, as
// triangles of no area, so nothing shows.
class DriverWarmUp {
  public:
    // Inside a frame, on the screen target whose pixels per design point are `scaleX`,
    // `scaleY`, before the frame's own drawing: sends the next `count` warm-up draws. True, with
    // the pictures it made let go, on the first frame after all of them were sent.
    bool drawSome(Renderer& renderer, float scaleX, float scaleY, size_t count);
    bool done() const { return finished_; }

  private:
    // Per size class: 3 colourings x 3 fills x 2 filters.
    static constexpr size_t kPerSizeClass = 3 * 3 * 2;
    static constexpr size_t kKinds = 4 * kPerSizeClass;
    void makePictures();
    void drawBatch(Renderer& renderer, float scaleX, float scaleY, size_t kind);

    std::vector<Ptr<Texture2D>> pictures_;  // [size class * 2 + translucent]
    size_t next_ = 0;
    unsigned framesSeen_ = 0;
    bool made_ = false;
    bool finished_ = false;
};

}  // namespace stage
