#pragma once

#include <vector>

#include "stage/base/Ptr.h"
#include "stage/render/SpriteFrame.h"

namespace stage {

// Frames shown one after another, `delay` seconds each, `loops` times.
class Animation {
  public:
    static Ptr<Animation> create();
    static Ptr<Animation> createWithSpriteFrames(const std::vector<Ptr<SpriteFrame>>& frames,
                                                 float delay, unsigned loops = 1);

    void addSpriteFrame(const Ptr<SpriteFrame>& frame);
    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return frames_; }
    void setDelayPerUnit(float delay) { delay_ = delay < 0 ? 0 : delay; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // When set, the sprite shows again the frame it had before, once the animation ends.
    void setRestoreOriginalFrame(bool on) { restore_ = on; }
    bool getRestoreOriginalFrame() const { return restore_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }

  private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace stage
