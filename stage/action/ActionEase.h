/*
 * Declares wrappers that change the pace of an interval action while keeping its duration.
 * ActionEase holds the inner action and forwards start, stop and progress to it; a concrete class
 * adds a curve and the means to copy and reverse itself. The macros stamp out those classes, one
 * form for fixed curves and one for curves with a rate, and ActionEase.cpp has matching macros for
 * the bodies.
 */
#pragma once

#include "stage/action/ActionInterval.h"

namespace stage {

// Runs the inner action with its progress reshaped by ease(t).
class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Maps progress to progress. A curve should give 0 at 0 and 1 at 1, or the inner action stops
    // short of its end; in between it may overshoot.
    virtual float ease(float t) const = 0;
    const Ptr<ActionInterval>& getInnerAction() const { return inner_; }

  protected:
    explicit ActionEase(const Ptr<ActionInterval>& inner);
    // Shared with the caller, not copied: one action wrapped in two eases has a single running
    // state. Use clone for a separate copy.
    Ptr<ActionInterval> inner_;
};

// A new curve needs a line here, a line with its reverse partner in ActionEase.cpp, and an ease
// body there.
#define STAGE_DECLARE_EASE(Name)                                       \
    class Name : public ActionEase {                                   \
      public:                                                          \
        static Ptr<Name> create(const Ptr<ActionInterval>& action);    \
        explicit Name(const Ptr<ActionInterval>& a) : ActionEase(a) {} \
        Ptr<Action> clone() const override;                            \
        Ptr<FiniteTimeAction> reverse() const override;                \
        float ease(float t) const override;                            \
    };

STAGE_DECLARE_EASE(EaseSineIn)
STAGE_DECLARE_EASE(EaseSineOut)
STAGE_DECLARE_EASE(EaseSineInOut)
STAGE_DECLARE_EASE(EaseBackIn)
STAGE_DECLARE_EASE(EaseBackOut)
STAGE_DECLARE_EASE(EaseBackInOut)
STAGE_DECLARE_EASE(EaseBounceIn)
STAGE_DECLARE_EASE(EaseBounceOut)
STAGE_DECLARE_EASE(EaseBounceInOut)
STAGE_DECLARE_EASE(EaseExponentialIn)
STAGE_DECLARE_EASE(EaseExponentialOut)
#undef STAGE_DECLARE_EASE

#define STAGE_DECLARE_RATE_EASE(Name)                                                  \
    class Name : public ActionEase {                                                   \
      public:                                                                          \
        static Ptr<Name> create(const Ptr<ActionInterval>& action, float rate);        \
        Name(const Ptr<ActionInterval>& a, float rate) : ActionEase(a), rate_(rate) {} \
        Ptr<Action> clone() const override;                                            \
        Ptr<FiniteTimeAction> reverse() const override;                                \
        float ease(float t) const override;                                            \
        float getRate() const { return rate_; }                                        \
                                                                                       \
      private:                                                                         \
        float rate_;                                                                   \
    };

STAGE_DECLARE_RATE_EASE(EaseIn)
STAGE_DECLARE_RATE_EASE(EaseOut)
STAGE_DECLARE_RATE_EASE(EaseInOut)
#undef STAGE_DECLARE_RATE_EASE

}  // namespace stage
