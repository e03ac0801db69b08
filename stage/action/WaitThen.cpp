/*
 * Chains a DelayTime and a callback action in a Sequence; a negative wait counts as zero, as the
 * interval constructor clamps it.
 */
#include "stage/action/WaitThen.h"

#include "stage/action/ActionComposite.h"
#include "stage/action/ActionInstant.h"

namespace stage {

Ptr<FiniteTimeAction> waitThen(float seconds, std::function<void()> fn) {
    return Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(fn)));
}

Ptr<FiniteTimeAction> waitThenWithNode(float seconds, std::function<void(Node*)> fn) {
    return Sequence::create(DelayTime::create(seconds), CallFuncN::create(std::move(fn)));
}

}  // namespace stage
