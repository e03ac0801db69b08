#pragma once

#include "stage/base/Ptr.h"

namespace stage {

class Node;

// Time still to be spent below which an action or timer counts as finished, so that frame steps
// that sum to a duration in floating point end it on the expected frame.
inline constexpr double kTimeEpsilon = 1e-5;

class Action : public std::enable_shared_from_this<Action> {
  public:
    static constexpr int kTagInvalid = -1;
    virtual ~Action() = default;

    // A fresh copy with the same parameters, not started.
    virtual Ptr<Action> clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Detaches from the target; a stopped action is never stepped again until restarted.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds. Returns the part of dt that was left over when the action finished
    // within this step (0 while it runs), so that what follows starts on time.
    virtual float step(float dt) = 0;
    // Applies progress t (0..1, easing may overshoot).
    virtual void update(float) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kTagInvalid;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // The action that undoes this one; nullptr (with a log line) where none exists.
    virtual Ptr<FiniteTimeAction> reverse() const;
    Ptr<FiniteTimeAction> cloneFinite() const;

  protected:
    float duration_ = 0;
};

// A weak reference to a running action; stopping through it after the action finished or its
// node went away does nothing.
class ActionHandle {
  public:
    ActionHandle() = default;
    explicit ActionHandle(const Ptr<Action>& action) : action_(action) {}
    Ptr<Action> lock() const { return action_.lock(); }
    // True while the action is still attached to its node.
    bool isRunning() const;
    void stop() const;
    void reset() { action_.reset(); }
    explicit operator bool() const { return isRunning(); }

  private:
    WeakPtr<Action> action_;
};

}  // namespace stage
