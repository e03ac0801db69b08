#pragma once

#include <functional>

#include "stage/action/ActionInterval.h"

namespace stage {

// "Wait `seconds`, then call `fn`" as one action, for the pacing of scenes:
//     runAction(stage::waitThen(1.5f, [this] { replace(); }));
Ptr<FiniteTimeAction> waitThen(float seconds, std::function<void()> fn);
// The same, handing the call the node that runs the action.
Ptr<FiniteTimeAction> waitThenWithNode(float seconds, std::function<void(Node*)> fn);

}  // namespace stage
