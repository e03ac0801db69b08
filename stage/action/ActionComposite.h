#pragma once

#include <type_traits>
#include <vector>

#include "stage/action/ActionInterval.h"

namespace stage {

// Runs its actions one after the other; time left over by one starts the next, and instant
// actions that fall into one frame run in their order.
class Sequence : public ActionInterval {
  public:
    // Null arguments are skipped (a trailing nullptr, as in classic code, is harmless).
    template <class... A>
    static Ptr<Sequence> create(const A&... actions) {
        std::vector<Ptr<FiniteTimeAction>> list;
        (append(list, actions), ...);
        return create(list);
    }
    static Ptr<Sequence> create(const std::vector<Ptr<FiniteTimeAction>>& actions);
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> actions);

    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    float step(float dt) override;
    void update(float t) override;
    const std::vector<Ptr<FiniteTimeAction>>& getActions() const { return actions_; }

  private:
    template <class T>
    static void append(std::vector<Ptr<FiniteTimeAction>>& list, const Ptr<T>& a) {
        static_assert(std::is_base_of<FiniteTimeAction, T>::value, "Sequence takes finite actions");
        if (a) list.push_back(a);
    }
    static void append(std::vector<Ptr<FiniteTimeAction>>&, std::nullptr_t) {}
    std::vector<Ptr<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    template <class... A>
    static Ptr<Spawn> create(const A&... actions) {
        std::vector<Ptr<FiniteTimeAction>> list;
        (append(list, actions), ...);
        return create(list);
    }
    static Ptr<Spawn> create(const std::vector<Ptr<FiniteTimeAction>>& actions);
    explicit Spawn(std::vector<Ptr<FiniteTimeAction>> actions);

    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    float step(float dt) override;
    void update(float t) override;

  private:
    template <class T>
    static void append(std::vector<Ptr<FiniteTimeAction>>& list, const Ptr<T>& a) {
        static_assert(std::is_base_of<FiniteTimeAction, T>::value, "Spawn takes finite actions");
        if (a) list.push_back(a);
    }
    static void append(std::vector<Ptr<FiniteTimeAction>>&, std::nullptr_t) {}
    std::vector<Ptr<FiniteTimeAction>> actions_;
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
