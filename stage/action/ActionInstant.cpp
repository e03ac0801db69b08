/*
 * Carries out the actions that take no time. The shared step calls update once per start and
 * returns its dt untouched, so a Sequence goes straight on to its next part; the concrete classes
 * put their effect on the target in update.
 */
#include "stage/action/ActionInstant.h"

#include "stage/core/Node.h"

namespace stage {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Lets a Repeat or RepeatForever run the same object again in each round.
    done_ = false;
}

float ActionInstant::step(float dt) {
    if (!done_) {
        // Set before update, so the action already counts as done while a call-back runs.
        done_ = true;
        update(1);
    }
    return dt;
}

Ptr<Show> Show::create() {
    return std::make_shared<Show>();
}
Ptr<Action> Show::clone() const {
    return create();
}
Ptr<FiniteTimeAction> Show::reverse() const {
    return Hide::create();
}
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Ptr<Hide> Hide::create() {
    return std::make_shared<Hide>();
}
Ptr<Action> Hide::clone() const {
    return create();
}
Ptr<FiniteTimeAction> Hide::reverse() const {
    return Show::create();
}
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Ptr<ToggleVisibility> ToggleVisibility::create() {
    return std::make_shared<ToggleVisibility>();
}
Ptr<Action> ToggleVisibility::clone() const {
    return create();
}
Ptr<FiniteTimeAction> ToggleVisibility::reverse() const {
    // Toggling twice restores the old state, so it serves as its own reverse.
    return create();
}
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

void FlipX::update(float) {
    if (target_) target_->setFlipX(flip_);
}

void FlipY::update(float) {
    if (target_) target_->setFlipY(flip_);
}

Ptr<Place> Place::create(const Vec2& p) {
    return std::make_shared<Place>(p);
}
Ptr<Action> Place::clone() const {
    return create(position_);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void CallFunc::update(float) {
    // Runs even without a target, unlike CallFuncN, which has to pass one on.
    if (fn_) fn_();
}

void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

Ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return std::make_shared<RemoveSelf>(cleanup);
}
Ptr<Action> RemoveSelf::clone() const {
    return create(cleanup_);
}
void RemoveSelf::update(float) {
    // Removal may stop the running actions of the node, this one included, which is why Sequence
    // looks at target_ after each part.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
