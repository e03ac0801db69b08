/*
 * Turns an action's progress from 0 to 1 into a frame of the animation, repeated for its loops,
 * and shows it on the target if that is a Sprite. When the animation asks for it, the frame shown
 * at the start is remembered and put back once, either when the action finishes or when it is
 * stopped early.
 */
#include "stage/sprite/Animate.h"

#include <algorithm>

#include "stage/sprite/Sprite.h"

namespace stage {

Ptr<Animate> Animate::create(const Ptr<Animation>& animation) {
    return std::make_shared<Animate>(animation ? animation : Animation::create());
}

Animate::Animate(const Ptr<Animation>& animation)
    : ActionInterval(animation ? animation->getDuration() : 0), animation_(animation) {}

Ptr<Action> Animate::clone() const {
    return create(animation_);
}

Ptr<FiniteTimeAction> Animate::reverse() const {
    std::vector<Ptr<SpriteFrame>> frames(animation_->getFrames().rbegin(),
                                         animation_->getFrames().rend());
    auto a = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(),
                                               animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // Stays null for a target that is not a Sprite or an animation that keeps its last frame,
    // which turns restoreFrame() into a no-op.
    original_ = animation_->getRestoreOriginalFrame() && sprite ? sprite->displayFrame() : nullptr;
}

float Animate::step(float dt) {
    const float left = ActionInterval::step(dt);
    if (isDone()) restoreFrame();
    return left;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    // With 4 frames and 2 loops n is 8: t = 0.5 gives index 4, which wraps to frame 0, and t = 1
    // gives 8, which is capped at 7 and shows frame 3.
    const size_t n = frames.size() * std::max(1u, animation_->getLoops());
    const auto index = std::min(n - 1, static_cast<size_t>(t * static_cast<float>(n)));
    sprite->setDisplayFrame(frames[index % frames.size()]);
}

void Animate::restoreFrame() {
    if (!original_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(original_);
    // Cleared so that a stop() after the finishing step does not set the frame a second time.
    original_.reset();
}

void Animate::stop() {
    restoreFrame();
    ActionInterval::stop();
}

}  // namespace stage
