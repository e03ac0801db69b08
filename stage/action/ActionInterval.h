/*
 * Declares the actions that change a node gradually: position, scale, rotation, opacity, colour
 * and visibility. step() takes a frame's time and update() takes progress, which an easing wrapper
 * may bend before passing it on. Actions that depend on the node's present state override
 * startWithTarget() to prepare for the run, so it has to come before the first update. MoveTo,
 * JumpTo and BezierTo inherit update() from their relative forms and differ in what they set up at
 * the start, while ScaleBy builds on ScaleTo in the same way.
 */
#pragma once

#include "stage/base/Types.h"
#include "stage/core/Action.h"

namespace stage {

// An action spread over a duration; progress is elapsed / duration.
class ActionInterval : public FiniteTimeAction {
  public:
    // An override has to call this version as well, as ActionEase does, because the elapsed time
    // belongs to this class.
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    // Easing wrappers leave this alone and bend progress in update(), whereas Sequence, Spawn and
    // Repeat override it to run their parts.
    float step(float dt) override;
    double getElapsed() const { return elapsed_; }
    // clone() returns a plain Action pointer; this one keeps the interval type that the create()
    // of an easing wrapper asks for.
    Ptr<ActionInterval> cloneInterval() const;

  protected:
    // A negative duration counts as zero, so -0.5 becomes 0. The field is inherited, which is why
    // it is assigned in the body and not in the initializer list.
    explicit ActionInterval(float duration) { duration_ = duration < 0 ? 0 : duration; }
    // For composites driven by progress (through an easing wrapper): progress ahead of the
    // elapsed time is a plain step. False, with `goal` the time wanted, where it lies behind.
    bool advanceTo(float t, double& goal);
    // Kept in double although dt is a float: adding many small steps in float would lose precision
    // as the sum grows.
    double elapsed_ = 0;
};

// Moves the target from where it stands when started.
class PositionAction : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;

  protected:
    using ActionInterval::ActionInterval;
    // Shared by the move, jump and Bezier actions, including their absolute forms. It means
    // nothing until the action has been started.
    Vec2 start_;
};

// Just lets its duration pass: it declares no update() and captures nothing from the node.
class DelayTime : public ActionInterval {
  public:
    static Ptr<DelayTime> create(float duration);
    explicit DelayTime(float d) : ActionInterval(d) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
};

class MoveBy : public PositionAction {
  public:
    static Ptr<MoveBy> create(float duration, const Vec2& delta);
    MoveBy(float d, const Vec2& delta) : PositionAction(d), delta_(delta) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float t) override;

  protected:
    // Protected because MoveTo passes zero here and can't know the real offset until it has a
    // node: from (10, 0) to (110, 0) it is (100, 0).
    Vec2 delta_;
};

class MoveTo : public MoveBy {
  public:
    static Ptr<MoveTo> create(float duration, const Vec2& position);
    MoveTo(float d, const Vec2& position) : MoveBy(d, Vec2()), end_(position) {}
    Ptr<Action> clone() const override;
    // Overridden because the inherited delta_ is still zero before the start, so a reverse built
    // from it would go nowhere.
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    // Held apart from delta_, so the goal survives a run and a new start from another place can
    // work out a new offset.
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
  public:
    static Ptr<ScaleTo> create(float duration, float scale);
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // ScaleBy hands its own two arguments to these same fields, so their meaning depends on the
    // class.
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

// Inherits update(), so whatever sets its motion apart from ScaleTo has to be prepared in
// startWithTarget() through the start and delta fields.
class ScaleBy : public ScaleTo {
  public:
    static Ptr<ScaleBy> create(float duration, float scale);
    static Ptr<ScaleBy> create(float duration, float scaleX, float scaleY);
    ScaleBy(float d, float sx, float sy) : ScaleTo(d, sx, sy) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
};

// Turns the short way round to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
  public:
    static Ptr<RotateTo> create(float duration, float angle);
    RotateTo(float d, float angle) : ActionInterval(d), end_(angle) {}
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_;
    // The signed turn depends on where the node stands, so it waits for the start: from 350 to 10
    // degrees the short way is +20, not -340.
    float start_ = 0, diff_ = 0;
};

// The angle is itself the turn and is known before the start, which is why a reverse can be built
// without a node.
class RotateBy : public ActionInterval {
  public:
    static Ptr<RotateBy> create(float duration, float angle);
    RotateBy(float d, float angle) : ActionInterval(d), angle_(angle) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_;
    float start_ = 0;
};

// Opacity from the current value to `opacity`.
class FadeTo : public ActionInterval {
  public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float d, uint8_t opacity) : ActionInterval(d), to_(opacity) {}
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    uint8_t to_;
    // A placeholder until startWithTarget() has seen the node.
    uint8_t from_ = 255;
};

// Opacity 0 -> 255 over the duration, whatever the node's opacity was before.
class FadeIn : public ActionInterval {
  public:
    static Ptr<FadeIn> create(float duration);
    explicit FadeIn(float d) : ActionInterval(d) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    // Both ends are fixed, so there is no start value to capture and no startWithTarget()
    // override.
    void update(float t) override;
};

// Opacity 255 -> 0 over the duration.
class FadeOut : public ActionInterval {
  public:
    static Ptr<FadeOut> create(float duration);
    explicit FadeOut(float d) : ActionInterval(d) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float t) override;
};

class TintTo : public ActionInterval {
  public:
    static Ptr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(float d, const Color3B& to) : ActionInterval(d), to_(to) {}
    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_;
    // The colour to blend from; like the other start values, it is only meaningful after the
    // start.
    Color3B from_;
};

class TintBy : public ActionInterval {
  public:
    static Ptr<TintBy> create(float duration, int16_t dr, int16_t dg, int16_t db);
    TintBy(float d, int16_t dr, int16_t dg, int16_t db)
        : ActionInterval(d), dr_(dr), dg_(dg), db_(db) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // Signed and wider than the uint8_t channels TintTo takes, so a change can be negative, down
    // to -255 for a full channel.
    int16_t dr_, dg_, db_;
    Color3B from_;
};

// Toggles visibility `times` times over the duration; restores the original visibility when it
// stops.
class Blink : public ActionInterval {
  public:
    static Ptr<Blink> create(float duration, unsigned times);
    Blink(float d, unsigned times) : ActionInterval(d), times_(times) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    // A run can be cut short during a hidden phase; without this step the node would stay
    // invisible.
    void stop() override;
    void update(float t) override;

  private:
    unsigned times_;
    bool originalVisible_ = true;
};

class JumpBy : public PositionAction {
  public:
    static Ptr<JumpBy> create(float duration, const Vec2& delta, float height, unsigned jumps);
    JumpBy(float d, const Vec2& delta, float height, unsigned jumps)
        : PositionAction(d), delta_(delta), height_(height), jumps_(jumps) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float t) override;

  protected:
    // Protected for the same reason as in MoveBy: JumpTo passes a zero offset and can only fill it
    // in once started.
    Vec2 delta_;
    float height_;
    unsigned jumps_;
};

class JumpTo : public JumpBy {
  public:
    static Ptr<JumpTo> create(float duration, const Vec2& position, float height, unsigned jumps);
    JumpTo(float d, const Vec2& position, float height, unsigned jumps)
        : JumpBy(d, Vec2(), height, jumps), end_(position) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    // The absolute landing point, kept unchanged so that clones and later starts don't depend on
    // where an earlier run began.
    Vec2 end_;
};

// Cubic Bezier from the start position; the points are relative to it.
class BezierBy : public PositionAction {
  public:
    static Ptr<BezierBy> create(float duration, const BezierConfig& config);
    BezierBy(float d, const BezierConfig& c) : PositionAction(d), config_(c) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // The points as the caller gave them: offsets for BezierBy, absolute positions for BezierTo.
    BezierConfig config_;
    // The offsets used for the current run, kept apart so that config_ stays intact for clone()
    // and another start. For a BezierTo starting at (10, 0), the point (60, 40) becomes (50, 40).
    BezierConfig relative_;
};

// The points are absolute positions.
class BezierTo : public BezierBy {
  public:
    static Ptr<BezierTo> create(float duration, const BezierConfig& config);
    BezierTo(float d, const BezierConfig& c) : BezierBy(d, c) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
};

}  // namespace stage
