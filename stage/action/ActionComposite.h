#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/action/ActionInterval.h"

namespace stage {

namespace detail {
using ActionVector = std::vector<Ptr<FiniteTimeAction>>;
ActionVector withoutNulls(const ActionVector& actions);
ActionVector cloneAll(const ActionVector& actions);
// The reverse of each action, last first when `lastFirst`; nullopt where one has none.
std::optional<ActionVector> reverseAll(const ActionVector& actions, bool lastFirst);
}  // namespace detail

// What Sequence and Spawn share: a list of finite parts, built from arguments or a vector.
template <class Self>
class ActionList : public ActionInterval {
  public:
    // Null arguments are skipped, so a trailing nullptr or a part that failed to build is harmless.
    template <class... A>
    static Ptr<Self> create(const A&... actions) {
        detail::ActionVector list;
        (append(list, actions), ...);
        return create(list);
    }
    static Ptr<Self> create(const detail::ActionVector& actions) {
        return std::make_shared<Self>(detail::withoutNulls(actions));
    }
    Ptr<Action> clone() const override { return create(detail::cloneAll(actions_)); }
    const detail::ActionVector& getActions() const { return actions_; }

  protected:
    ActionList(detail::ActionVector actions, float (*duration)(const detail::ActionVector&))
        : ActionInterval(duration(actions)), actions_(std::move(actions)) {}
    detail::ActionVector actions_;

  private:
    template <class T>
    static void append(detail::ActionVector& list, const Ptr<T>& a) {
        static_assert(std::is_base_of<FiniteTimeAction, T>::value,
                      "Sequence and Spawn take finite actions");
        if (a) list.push_back(a);
    }
    static void append(detail::ActionVector&, std::nullptr_t) {}
};

// Runs its actions one after the other; time left over by one starts the next, and instant
// actions that fall into one frame run in their order.
class Sequence : public ActionList<Sequence> {
  public:
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> actions);

    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    float step(float dt) override;
    void update(float t) override;

  private:
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionList<Spawn> {
  public:
    explicit Spawn(std::vector<Ptr<FiniteTimeAction>> actions);

    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    float step(float dt) override;
    void update(float t) override;

  private:
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
  public:
    static Ptr<Repeat> create(const Ptr<FiniteTimeAction>& action, unsigned times);
    Repeat(const Ptr<FiniteTimeAction>& action, unsigned times);
    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return count_ >= times_; }
    float step(float dt) override;
    void update(float t) override;

  private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned count_ = 0;
    bool innerStarted_ = false;
};

// Never done; an inner action of no duration runs once per frame.
class RepeatForever : public Action {
  public:
    static Ptr<RepeatForever> create(const Ptr<FiniteTimeAction>& action);
    explicit RepeatForever(const Ptr<FiniteTimeAction>& action) : inner_(action) {}
    Ptr<Action> clone() const override;
    Ptr<RepeatForever> reverse() const;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    float step(float dt) override;
    const Ptr<FiniteTimeAction>& getInnerAction() const { return inner_; }

  private:
    Ptr<FiniteTimeAction> inner_;
};

}  // namespace stage
