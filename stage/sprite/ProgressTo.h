#pragma once

#include "stage/action/ActionInterval.h"
#include "stage/base/Ptr.h"

namespace stage {

// Moves a ProgressTimer's percentage from `from` to `to`.
class ProgressFromTo : public ActionInterval {
  public:
    static Ptr<ProgressFromTo> create(float duration, float fromPercent, float toPercent);
    ProgressFromTo(float duration, float from, float to)
        : ActionInterval(duration), from_(from), to_(to) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float t) override;

  protected:
    float from_, to_;
};

// From the timer's current percentage to `to`; a timer at 100 starts again from 0, so that a
// full bar run again fills again rather than standing still.
class ProgressTo : public ProgressFromTo {
  public:
    static Ptr<ProgressTo> create(float duration, float toPercent);
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace stage
