/*
 * Runs timed changes to a node's position, scale, rotation, opacity, colour and visibility. After
 * startWithTarget has captured the node's present values, step() adds each time slice to elapsed_,
 * turns the total into progress from 0 to 1 and hands it to update(), which writes the result to
 * the node. The blends work from the captured start plus a share of the whole change, not from the
 * node's current value, so rounding doesn't pile up from step to step. clone() rebuilds an action
 * from its construction arguments and leaves run state such as elapsed time behind.
 */
#include "stage/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Node.h"

namespace stage {
namespace {

// The change is an int so that it can be negative. Clamping comes before the cast because a float
// outside 0..255 has no defined uint8_t value. The fraction is cut off: from 255 with delta -255
// at t = 0.5 gives 127.5, stored as 127.
uint8_t lerpByte(uint8_t from, int delta, float t) {
    float v = from + delta * t;
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

// One coordinate of a cubic Bezier curve, in Bernstein form. The four weights add up to 1, for
// example 1/8, 3/8, 3/8, 1/8 at t = 0.5, and the curve meets a at t = 0 and d at t = 1.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- ActionInterval ----

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

// The epsilon lets a run whose summed float steps land a hair short of the duration count as
// finished, instead of needing one more step.
bool ActionInterval::isDone() const {
    return elapsed_ + kTimeEpsilon >= duration_;
}

// Returns the part of dt that the action didn't need, so a caller can pass it on. With duration 1
// and 0.9 elapsed, a dt of 0.3 updates at t = 1 and returns about 0.2.
float ActionInterval::step(float dt) {
    elapsed_ += dt;
    bool done = isDone();
    // A finished action gets exactly 1, so the end value is reached whatever the step size. This
    // also keeps a zero duration away from the division.
    float t = done ? 1.f : static_cast<float>(elapsed_ / duration_);
    update(std::clamp(t, 0.f, 1.f));
    // Within the epsilon, elapsed_ can still be below duration_; max() keeps that tiny negative
    // difference from being returned as leftover time.
    return done ? static_cast<float>(std::max(0.0, elapsed_ - duration_)) : 0.f;
}

// The static cast is unchecked, so it relies on the clone() override of the class returning an
// ActionInterval.
Ptr<ActionInterval> ActionInterval::cloneInterval() const {
    return std::static_pointer_cast<ActionInterval>(clone());
}

bool ActionInterval::advanceTo(float t, double& goal) {
    goal = static_cast<double>(t) * duration_;
    if (!target_) return true;
    double delta = goal - elapsed_;
    if (delta < 0) return false;
    step(static_cast<float>(delta));
    return true;
}

void PositionAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // target must be non-null. Subclasses that turn an absolute end into an offset depend on
    // start_ being filled here first.
    start_ = target->getPosition();
}

// ---- DelayTime ----

Ptr<DelayTime> DelayTime::create(float d) {
    return std::make_shared<DelayTime>(d);
}
Ptr<Action> DelayTime::clone() const {
    return create(duration_);
}
Ptr<FiniteTimeAction> DelayTime::reverse() const {
    return create(duration_);
}

// ---- MoveBy / MoveTo ----

Ptr<MoveBy> MoveBy::create(float d, const Vec2& delta) {
    return std::make_shared<MoveBy>(d, delta);
}
Ptr<Action> MoveBy::clone() const {
    return create(duration_, delta_);
}
// The opposite offset brings the node back to where it was if this runs after the forward move.
Ptr<FiniteTimeAction> MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

Ptr<MoveTo> MoveTo::create(float d, const Vec2& position) {
    return std::make_shared<MoveTo>(d, position);
}
Ptr<Action> MoveTo::clone() const {
    return create(duration_, end_);
}
// Goes past MoveBy::reverse, which would negate delta_; here that offset isn't known until the
// action starts on a node.
Ptr<FiniteTimeAction> MoveTo::reverse() const {
    return FiniteTimeAction::reverse();
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Has to follow the base call, which sets start_. From x = 10 to x = 30 the offset is 20, so
    // the inherited update() puts the node at 20 when t = 0.5. Starting again from elsewhere
    // recomputes it.
    delta_ = end_ - start_;
}

// ---- ScaleTo / ScaleBy ----

Ptr<ScaleTo> ScaleTo::create(float d, float s) {
    return std::make_shared<ScaleTo>(d, s, s);
}
Ptr<ScaleTo> ScaleTo::create(float d, float sx, float sy) {
    return std::make_shared<ScaleTo>(d, sx, sy);
}
Ptr<Action> ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

// The deltas are worked out per axis, so a node with unequal scales reaches both end values at the
// same moment.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

Ptr<ScaleBy> ScaleBy::create(float d, float s) {
    return std::make_shared<ScaleBy>(d, s, s);
}
Ptr<ScaleBy> ScaleBy::create(float d, float sx, float sy) {
    return std::make_shared<ScaleBy>(d, sx, sy);
}
Ptr<Action> ScaleBy::clone() const {
    return create(duration_, endX_, endY_);
}
// The inverse factors undo the scaling: a factor of 4 is reversed by 0.25.
Ptr<FiniteTimeAction> ScaleBy::reverse() const {
    return create(duration_, 1 / endX_, 1 / endY_);
}

// Here endX_ and endY_ are factors, so the deltas that ScaleTo just computed from them as end
// values are replaced. A start scale of 2 with factor 3 gets a delta of 4 and ends at 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

// ---- RotateTo / RotateBy ----

Ptr<RotateTo> RotateTo::create(float d, float angle) {
    return std::make_shared<RotateTo>(d, angle);
}
Ptr<Action> RotateTo::clone() const {
    return create(duration_, end_);
}

// Reducing the difference modulo 360 leaves it between -360 and 360, and the two tests fold it
// into -180..180. From 350 to 10 the raw difference is -340, which becomes 20, so the node turns
// forward to 370, the same heading as 10. A difference of exactly 180 keeps its sign.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    float diff = std::fmod(end_ - start_, 360.f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

Ptr<RotateBy> RotateBy::create(float d, float angle) {
    return std::make_shared<RotateBy>(d, angle);
}
Ptr<Action> RotateBy::clone() const {
    return create(duration_, angle_);
}
Ptr<FiniteTimeAction> RotateBy::reverse() const {
    return create(duration_, -angle_);
}

// Unlike RotateTo, neither the start nor the angle is reduced, so an angle of 720 makes two full
// turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + angle_ * t);
}

// ---- fades ----

Ptr<FadeTo> FadeTo::create(float d, uint8_t opacity) {
    return std::make_shared<FadeTo>(d, opacity);
}
Ptr<Action> FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, int(to_) - int(from_), t));
}

Ptr<FadeIn> FadeIn::create(float d) {
    return std::make_shared<FadeIn>(d);
}
Ptr<Action> FadeIn::clone() const {
    return create(duration_);
}
Ptr<FiniteTimeAction> FadeIn::reverse() const {
    return FadeOut::create(duration_);
}
// Starts from 0 whatever opacity the node had, which is why no start value is captured.
void FadeIn::update(float t) {
    if (target_) target_->setOpacity(lerpByte(0, 255, t));
}

Ptr<FadeOut> FadeOut::create(float d) {
    return std::make_shared<FadeOut>(d);
}
Ptr<Action> FadeOut::clone() const {
    return create(duration_);
}
Ptr<FiniteTimeAction> FadeOut::reverse() const {
    return FadeIn::create(duration_);
}
void FadeOut::update(float t) {
    if (target_) target_->setOpacity(lerpByte(255, -255, t));
}

// ---- tints ----

Ptr<TintTo> TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_shared<TintTo>(d, Color3B(r, g, b));
}
Ptr<Action> TintTo::clone() const {
    return create(duration_, to_.r, to_.g, to_.b);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(lerpByte(from_.r, int(to_.r) - from_.r, t),
                              lerpByte(from_.g, int(to_.g) - from_.g, t),
                              lerpByte(from_.b, int(to_.b) - from_.b, t)));
}

Ptr<TintBy> TintBy::create(float d, int16_t dr, int16_t dg, int16_t db) {
    return std::make_shared<TintBy>(d, dr, dg, db);
}
Ptr<Action> TintBy::clone() const {
    return create(duration_, dr_, dg_, db_);
}
// Negating an int16_t yields an int, hence the casts back.
Ptr<FiniteTimeAction> TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_),
                  static_cast<int16_t>(-db_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // lerpByte clamps each channel separately: 200 with a change of +100 reaches 255 at t = 0.55
    // and stays there while the other channels go on.
    target_->setColor(
        Color3B(lerpByte(from_.r, dr_, t), lerpByte(from_.g, dg_, t), lerpByte(from_.b, db_, t)));
}

// ---- Blink ----

Ptr<Blink> Blink::create(float d, unsigned times) {
    return std::make_shared<Blink>(d, times);
}
Ptr<Action> Blink::clone() const {
    return create(duration_, times_);
}
Ptr<FiniteTimeAction> Blink::reverse() const {
    return create(duration_, times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Visibility is put back ahead of the base call, so the restore doesn't depend on what that call
// does to target_.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// Each blink takes an equal slice of progress, hidden in the first half and shown in the second.
// With 2 blinks the slice is 0.5: t = 0.3 leaves 0.3, above 0.25, so shown; t = 0.6 leaves 0.1, so
// hidden. Zero blinks return early, which avoids the division and leaves visibility alone.
void Blink::update(float t) {
    if (!target_ || times_ == 0) return;
    float slice = 1.f / times_;
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

// ---- jumps ----

Ptr<JumpBy> JumpBy::create(float d, const Vec2& delta, float height, unsigned jumps) {
    return std::make_shared<JumpBy>(d, delta, height, jumps);
}
Ptr<Action> JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}
Ptr<FiniteTimeAction> JumpBy::reverse() const {
    return create(duration_, -delta_, height_, jumps_);
}

// frac is the progress within the current hop, and 4 * frac * (1 - frac) is a parabola that is 0
// at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives frac 0.5 and the full height. The
// straight-line drift of delta_ is added on top, so hops also work between different levels.
void JumpBy::update(float t) {
    if (!target_) return;
    float frac = std::fmod(t * jumps_, 1.f);
    if (t >= 1) frac = 0;  // land exactly
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    target_->setPosition(start_ + Vec2(delta_.x * t, y));
}

Ptr<JumpTo> JumpTo::create(float d, const Vec2& position, float height, unsigned jumps) {
    return std::make_shared<JumpTo>(d, position, height, jumps);
}
Ptr<Action> JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}
Ptr<FiniteTimeAction> JumpTo::reverse() const {
    return FiniteTimeAction::reverse();
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_ from the base call; from here the inherited update() treats the jump as a
    // relative one.
    delta_ = end_ - start_;
}

// ---- Bezier ----

Ptr<BezierBy> BezierBy::create(float d, const BezierConfig& c) {
    return std::make_shared<BezierBy>(d, c);
}
Ptr<Action> BezierBy::clone() const {
    return create(duration_, config_);
}
// Walks the same curve backwards: the control points swap places and all points are measured from
// the old end. On one axis, points 2, 7 and end 10 become -3, -8 and -10. Halfway, the forward
// curve is at 4.625 and the reversed one at -5.375 from 10, the same spot.
Ptr<FiniteTimeAction> BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    PositionAction::startWithTarget(target);
    relative_ = config_;
}

// The first curve point is fixed at 0 because start_ is added afterwards, so t = 0 leaves the node
// where it started.
void BezierBy::update(float t) {
    if (!target_) return;
    const BezierConfig& c = relative_;
    float x = bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t);
    float y = bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t);
    target_->setPosition(start_ + Vec2(x, y));
}

Ptr<BezierTo> BezierTo::create(float d, const BezierConfig& c) {
    return std::make_shared<BezierTo>(d, c);
}
Ptr<Action> BezierTo::clone() const {
    return create(duration_, config_);
}
Ptr<FiniteTimeAction> BezierTo::reverse() const {
    return FiniteTimeAction::reverse();
}

// Replaces the copy made by the base with offsets from start_. config_ keeps the absolute points,
// so clones and later starts are unaffected by where this run began.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    relative_.controlPoint1 = config_.controlPoint1 - start_;
    relative_.controlPoint2 = config_.controlPoint2 - start_;
    relative_.endPosition = config_.endPosition - start_;
}

}  // namespace stage
