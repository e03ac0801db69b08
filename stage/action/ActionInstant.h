#pragma once

#include <functional>

#include "stage/action/Action.h"
#include "stage/base/Types.h"

namespace stage {

// Takes no time: acts on the first step and hands the whole step on.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    float step(float dt) override;

  private:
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

class FlipX : public ActionInstant {
  public:
    static Ptr<FlipX> create(bool flip);
    explicit FlipX(bool flip) : flip_(flip) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;

  private:
    bool flip_;
};

class FlipY : public ActionInstant {
  public:
    static Ptr<FlipY> create(bool flip);
    explicit FlipY(bool flip) : flip_(flip) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;

  private:
    bool flip_;
};

class Place : public ActionInstant {
  public:
    static Ptr<Place> create(const Vec2& position);
    explicit Place(const Vec2& p) : position_(p) {}
    Ptr<Action> clone() const override;
    void update(float) override;

  private:
    Vec2 position_;
};

class CallFunc : public ActionInstant {
  public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;

  private:
    std::function<void()> fn_;
};

class CallFuncN : public ActionInstant {
  public:
    static Ptr<CallFuncN> create(std::function<void(Node*)> fn);
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void update(float) override;

  private:
    std::function<void(Node*)> fn_;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
  public:
    static Ptr<RemoveSelf> create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    Ptr<Action> clone() const override;
    void update(float) override;

  private:
    bool cleanup_;
};

}  // namespace stage
