/*
 * Builds a list of frames to show in turn, with delay and loop count passed through the setters so
 * a negative delay becomes 0.
 */
#include "stage/render/Animation.h"

namespace stage {

Ptr<Animation> Animation::create() {
    return std::make_shared<Animation>();
}

Ptr<Animation> Animation::createWithSpriteFrames(const std::vector<Ptr<SpriteFrame>>& frames,
                                                 float delay, unsigned loops) {
    auto a = create();
    for (const auto& f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delay);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(const Ptr<SpriteFrame>& frame) {
    // A null frame is skipped and so adds nothing to getDuration().
    if (frame) frames_.push_back(frame);
}

}  // namespace stage
