/*
 * Turns an action's progress into a timer's percentage along a straight line. ProgressTo learns
 * its start value in startWithTarget(), then uses the same update().
 */
#include "stage/sprite/ProgressTo.h"

#include "stage/sprite/ProgressTimer.h"

namespace stage {

Ptr<ProgressFromTo> ProgressFromTo::create(float duration, float from, float to) {
    return std::make_shared<ProgressFromTo>(duration, from, to);
}

Ptr<Action> ProgressFromTo::clone() const {
    return create(duration_, from_, to_);
}

Ptr<FiniteTimeAction> ProgressFromTo::reverse() const {
    return create(duration_, to_, from_);
}

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.5 sets 50. A target that is not a ProgressTimer is left alone.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_))
        timer->setPercentage(from_ + (to_ - from_) * t);
}

Ptr<ProgressTo> ProgressTo::create(float duration, float to) {
    return std::make_shared<ProgressTo>(duration, to);
}

Ptr<Action> ProgressTo::clone() const {
    return create(duration_, to_);
}

Ptr<FiniteTimeAction> ProgressTo::reverse() const {
    // Bypasses ProgressFromTo's swap, since from_ is not known before the action starts.
    return FiniteTimeAction::reverse();
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer ? timer->getPercentage() : 0;
    if (from_ == 100) from_ = 0;
}

}  // namespace stage
