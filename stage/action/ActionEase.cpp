/*
 * Bends the progress of a wrapped interval action: update() takes linear progress, runs it through
 * the subclass's ease() curve and hands the result to the inner action's update(). The inner
 * action is started and stopped along with the wrapper but is not stepped here, so the wrapper's
 * elapsed time drives both. Two macros generate create(), clone() and reverse() for the curves,
 * the second one carrying a rate as well.
 */
#include "stage/action/ActionEase.h"

#include <cmath>

namespace stage {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// With this value the back curves swing about a tenth of the way past their ends: EaseBackIn falls
// to roughly -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of the same steepness, 7.5625 = 2.75 * 2.75, each shifted to its own lowest point
// and raised so that neighbours meet at 1. At t = 2 / 2.75 the second arc gives 0.25 + 0.75 = 1,
// and the third starts from 0.0625 + 0.9375 = 1.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

ActionEase::ActionEase(const Ptr<ActionInterval>& inner)
    : ActionInterval(inner ? inner->getDuration() : 0), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

// The inner update() must accept progress outside 0..1: EaseBackOut at t = 0.5 already passes on
// about 1.088.
void ActionEase::update(float t) {
    if (inner_) inner_->update(ease(t));
}

// create() refuses a null inner action, and clone() and reverse() rely on that when they use
// inner_ unchecked. The cast in reverse() is needed because create() takes an interval; an inner
// action with no interval reverse yields null.
#define STAGE_DEFINE_EASE(Name, Reverse)                                       \
    Ptr<Name> Name::create(const Ptr<ActionInterval>& a) {                     \
        return a ? std::make_shared<Name>(a) : nullptr;                        \
    }                                                                          \
    Ptr<Action> Name::clone() const {                                          \
        return create(inner_->cloneInterval());                                \
    }                                                                          \
    Ptr<FiniteTimeAction> Name::reverse() const {                              \
        auto r = std::dynamic_pointer_cast<ActionInterval>(inner_->reverse()); \
        return r ? Reverse::create(r) : nullptr;                               \
    }

// The second name is the curve that reverse() puts around the reversed inner action.
STAGE_DEFINE_EASE(EaseSineIn, EaseSineOut)
STAGE_DEFINE_EASE(EaseSineOut, EaseSineIn)
STAGE_DEFINE_EASE(EaseSineInOut, EaseSineInOut)
STAGE_DEFINE_EASE(EaseBackIn, EaseBackOut)
STAGE_DEFINE_EASE(EaseBackOut, EaseBackIn)
STAGE_DEFINE_EASE(EaseBackInOut, EaseBackInOut)
STAGE_DEFINE_EASE(EaseBounceIn, EaseBounceOut)
STAGE_DEFINE_EASE(EaseBounceOut, EaseBounceIn)
STAGE_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut)
STAGE_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut)
STAGE_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn)
#undef STAGE_DEFINE_EASE

#define STAGE_DEFINE_RATE_EASE(Name, Reverse)                                  \
    Ptr<Name> Name::create(const Ptr<ActionInterval>& a, float rate) {         \
        return a ? std::make_shared<Name>(a, rate) : nullptr;                  \
    }                                                                          \
    Ptr<Action> Name::clone() const {                                          \
        return create(inner_->cloneInterval(), rate_);                         \
    }                                                                          \
    Ptr<FiniteTimeAction> Name::reverse() const {                              \
        auto r = std::dynamic_pointer_cast<ActionInterval>(inner_->reverse()); \
        return r ? Reverse::create(r, rate_) : nullptr;                        \
    }

STAGE_DEFINE_RATE_EASE(EaseIn, EaseOut)
STAGE_DEFINE_RATE_EASE(EaseOut, EaseIn)
STAGE_DEFINE_RATE_EASE(EaseInOut, EaseInOut)
#undef STAGE_DEFINE_RATE_EASE

float EaseSineIn::ease(float t) const {
    return -std::cos(t * kPi / 2) + 1;
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float EaseBackIn::ease(float t) const {
    const float o = kBackOvershoot;
    return t * t * ((o + 1) * t - o);
}
float EaseBackOut::ease(float t) const {
    const float o = kBackOvershoot;
    t -= 1;
    return t * t * ((o + 1) * t + o) + 1;
}
float EaseBackInOut::ease(float t) const {
    // Each half is scaled by 0.5 below, which would halve the overshoot too; the factor 1.525
    // brings it back to about 0.1.
    const float o = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

float EaseBounceIn::ease(float t) const {
    // The bounce played backwards and upside down, so the small hops come first and the value
    // still runs from 0 to 1.
    return 1 - bounceTime(1 - t);
}
float EaseBounceOut::ease(float t) const {
    return bounceTime(t);
}
float EaseBounceInOut::ease(float t) const {
    // At t = 0.25 this gives (1 - 0.765625) * 0.5, about 0.117; both halves meet at 0.5.
    if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
    return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

// The exponential curve ends at 0.999; the end is pinned so that the action arrives.
float EaseExponentialIn::ease(float t) const {
    // Without this the curve would start just below zero, at 1/1024 - 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2.f, 10 * (t - 1)) - 0.001f;
}
float EaseExponentialOut::ease(float t) const {
    if (t >= 1) return 1;
    return -std::pow(2.f, -10 * t) + 1;
}

float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    // Mirrors the first half: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace stage
