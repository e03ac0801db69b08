/*
 * Declares actions that do their work in a single step, for use between timed ones in a Sequence.
 * ActionInstant keeps the done flag and the timing, and a subclass supplies update with the
 * effect. FlipAction and CallbackAction take the concrete class as Self, so that one create, clone
 * and reverse in the template yields objects of the right type.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "stage/base/Types.h"
#include "stage/core/Action.h"

namespace stage {

// Takes no time: acts on the first step and hands the whole step on.
class ActionInstant : public FiniteTimeAction {
  public:
    // Clears the done flag; without this a second run would do nothing.
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    float step(float dt) override;

  private:
    // True from the first step until the next start.
    bool done_ = false;
};

class Show : public ActionInstant {
  public:
    static Ptr<Show> create();
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;
};

class Hide : public ActionInstant {
  public:
    static Ptr<Hide> create();
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    static Ptr<ToggleVisibility> create();
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;
};

// Sets a flag of the target; the reverse sets the opposite value.
template <class Self>
class FlipAction : public ActionInstant {
  public:
    static Ptr<Self> create(bool flip) { return std::make_shared<Self>(flip); }
    explicit FlipAction(bool flip) : flip_(flip) {}
    Ptr<Action> clone() const override { return create(flip_); }
    // Sets the opposite of flip_ without looking at what the target had before, so it restores the
    // old state just when that was !flip_.
    Ptr<FiniteTimeAction> reverse() const override { return create(!flip_); }

  protected:
    bool flip_;
};

class FlipX : public FlipAction<FlipX> {
  public:
    using FlipAction::FlipAction;
    void update(float) override;
};

class FlipY : public FlipAction<FlipY> {
  public:
    using FlipAction::FlipAction;
    void update(float) override;
};

// Keeps the new position but not the one it replaces, and so defines no reverse.
class Place : public ActionInstant {
  public:
    static Ptr<Place> create(const Vec2& position);
    explicit Place(const Vec2& p) : position_(p) {}
    Ptr<Action> clone() const override;
    void update(float) override;

  private:
    Vec2 position_;
};

// Calls a function; it is its own reverse.
template <class Self, class Fn>
class CallbackAction : public ActionInstant {
  public:
    // The function is moved along, so what it captured is not copied a second time on the way in.
    static Ptr<Self> create(Fn fn) { return std::make_shared<Self>(std::move(fn)); }
    explicit CallbackAction(Fn fn) : fn_(std::move(fn)) {}
    // The copy has its own function object, but pointers and references captured in it still lead
    // to the same things, which must outlive the clone as well.
    Ptr<Action> clone() const override { return create(fn_); }
    Ptr<FiniteTimeAction> reverse() const override { return create(fn_); }

  protected:
    Fn fn_;
};

class CallFunc : public CallbackAction<CallFunc, std::function<void()>> {
  public:
    using CallbackAction::CallbackAction;
    void update(float) override;
};

// Hands the target to the function, so one function can serve clones that run on different nodes.
class CallFuncN : public CallbackAction<CallFuncN, std::function<void(Node*)>> {
  public:
    using CallbackAction::CallbackAction;
    void update(float) override;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
  public:
    // The flag goes unchanged to removeFromParentAndCleanup. Place this last in a Sequence, as a
    // removal that stops the node's actions ends the sequence there.
    static Ptr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    Ptr<Action> clone() const override;
    void update(float) override;

  private:
    bool cleanup_;
};

}  // namespace stage
