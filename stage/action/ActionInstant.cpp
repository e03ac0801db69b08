#include "stage/action/ActionInstant.h"

#include "stage/scene/Node.h"

namespace stage {
namespace {

template <class T, class... A>
Ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

float ActionInstant::step(float dt) {
    if (!done_) {
        done_ = true;
        update(1);
    }
    return dt;
}

Ptr<Show> Show::create() {
    return make<Show>();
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
    return make<Hide>();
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
    return make<ToggleVisibility>();
}
Ptr<Action> ToggleVisibility::clone() const {
    return create();
}
Ptr<FiniteTimeAction> ToggleVisibility::reverse() const {
    return create();
}
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Ptr<FlipX> FlipX::create(bool flip) {
    return make<FlipX>(flip);
}
Ptr<Action> FlipX::clone() const {
    return create(flip_);
}
Ptr<FiniteTimeAction> FlipX::reverse() const {
    return create(!flip_);
}
void FlipX::update(float) {
    if (target_) target_->setFlipX(flip_);
}

Ptr<FlipY> FlipY::create(bool flip) {
    return make<FlipY>(flip);
}
Ptr<Action> FlipY::clone() const {
    return create(flip_);
}
Ptr<FiniteTimeAction> FlipY::reverse() const {
    return create(!flip_);
}
void FlipY::update(float) {
    if (target_) target_->setFlipY(flip_);
}

Ptr<Place> Place::create(const Vec2& p) {
    return make<Place>(p);
}
Ptr<Action> Place::clone() const {
    return create(position_);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return make<CallFunc>(std::move(fn));
}
Ptr<Action> CallFunc::clone() const {
    return create(fn_);
}
Ptr<FiniteTimeAction> CallFunc::reverse() const {
    return create(fn_);
}
void CallFunc::update(float) {
    if (fn_) fn_();
}

Ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    return make<CallFuncN>(std::move(fn));
}
Ptr<Action> CallFuncN::clone() const {
    return create(fn_);
}
Ptr<FiniteTimeAction> CallFuncN::reverse() const {
    return create(fn_);
}
void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

Ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return make<RemoveSelf>(cleanup);
}
Ptr<Action> RemoveSelf::clone() const {
    return create(cleanup_);
}
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
