/*
 * Implements the target bookkeeping of actions and the weak handles that query or stop them.
 */
#include "stage/core/Action.h"

#include "stage/base/Log.h"
#include "stage/core/Node.h"

namespace stage {

void Action::startWithTarget(Node* target) {
    target_ = target;
    // Survives stop(), so the node an action was started on can still be read afterwards.
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

Ptr<FiniteTimeAction> FiniteTimeAction::reverse() const {
    log("Action: this action has no reverse");
    return nullptr;
}

Ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    // Unchecked cast: clone() of a finite action must itself return a FiniteTimeAction.
    return std::static_pointer_cast<FiniteTimeAction>(clone());
}

bool ActionHandle::isRunning() const {
    Ptr<Action> a = action_.lock();
    return a && a->getTarget() != nullptr;
}

void ActionHandle::stop() const {
    // The locked pointer keeps the action alive throughout the call, even if the node drops its
    // own reference.
    Ptr<Action> a = action_.lock();
    // A stopped action has no target; its original node may be gone.
    if (a && a->getTarget()) a->getTarget()->stopAction(a.get());
}

}  // namespace stage
