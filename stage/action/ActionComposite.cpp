/*
 * Plays groups of finite actions by handing the frame's time down to the parts and passing back
 * what they leave unused. Sequence and Repeat feed that leftover to the next part or round within
 * the same step, Spawn gives the same time to its unfinished parts, and RepeatForever restarts its
 * inner action without end. startWithTarget has to come before step, because it resets the
 * position and flags that step and stop rely on. A part may run a call-back that stops the whole
 * group, so step looks at target_ again after stepping a part.
 */
#include "stage/action/ActionComposite.h"

#include <algorithm>

#include "stage/base/Log.h"

namespace stage {
namespace {

// Parts are used without a null check, so the list must have been through withoutNulls, as create
// does.
float totalDuration(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    float d = 0;
    for (const auto& a : actions) d += a->getDuration();
    return d;
}

float longestDuration(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    float d = 0;
    for (const auto& a : actions) d = std::max(d, a->getDuration());
    return d;
}

}  // namespace

namespace detail {

ActionVector withoutNulls(const ActionVector& actions) {
    ActionVector list;
    for (const auto& a : actions)
        if (a) list.push_back(a);
    return list;
}

// Copies the parts too: they hold running state, which two groups sharing one part would disturb.
ActionVector cloneAll(const ActionVector& actions) {
    ActionVector out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->cloneFinite());
    return out;
}

// With three parts and lastFirst, the parts are taken in the order 2, 1, 0.
std::optional<ActionVector> reverseAll(const ActionVector& actions, bool lastFirst) {
    ActionVector list;
    for (size_t i = 0; i < actions.size(); ++i) {
        Ptr<FiniteTimeAction> r = actions[lastFirst ? actions.size() - 1 - i : i]->reverse();
        // One part without a reverse fails the whole list, so the caller returns nullptr instead
        // of a group with a gap.
        if (!r) return std::nullopt;
        list.push_back(r);
    }
    return list;
}

}  // namespace detail

// ---- Sequence ----

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> actions)
    : ActionList(std::move(actions), totalDuration) {}

Ptr<FiniteTimeAction> Sequence::reverse() const {
    auto parts = detail::reverseAll(actions_, true);
    return parts ? create(*parts) : nullptr;
}

// Starts no part yet: step does so when a part's turn comes, so that it begins from the state the
// one before it left.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Parts before current_ were stopped by step as they ended and later ones have not begun,
    // which leaves the running one.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    ActionInterval::stop();
}

float Sequence::step(float dt) {
    elapsed_ += dt;
    Node* target = target_;
    while (current_ < actions_.size()) {
        FiniteTimeAction& a = *actions_[current_];
        if (!currentStarted_) {
            a.startWithTarget(target);
            currentStarted_ = true;
        }
        // An instant part gives back the whole dt, so a row of them runs within one step.
        float left = a.step(dt);
        // A call-back may have stopped this sequence (its node removed or its actions stopped).
        if (!target_) return 0;
        if (!a.isDone()) return 0;
        a.stop();
        ++current_;
        currentStarted_ = false;
        dt = left;
    }
    return dt;
}

// Reached only through easing wrappers: move to progress t of the whole.
void Sequence::update(float t) {
    double goal = 0;
    if (advanceTo(t, goal)) return;
    // Going back (an overshooting ease): rewind within the current part only.
    if (current_ >= actions_.size() || !currentStarted_) return;
    // For parts of 1 s and 2 s with the second running, a goal of 1.5 gives (1.5 - 1) / 2 = 0.25
    // of that part. A goal of 0.5 would give -0.25; it is held at 0 and elapsed_ at 1, the start
    // of the part.
    double partStart = 0;
    for (size_t i = 0; i < current_; ++i) partStart += actions_[i]->getDuration();
    float d = actions_[current_]->getDuration();
    float local = d > 0 ? static_cast<float>((goal - partStart) / d) : 1.f;
    actions_[current_]->update(std::max(local, 0.f));
    elapsed_ = std::max(goal, partStart);
}

// ---- Spawn ----

Spawn::Spawn(std::vector<Ptr<FiniteTimeAction>> actions)
    : ActionList(std::move(actions), longestDuration) {}

Ptr<FiniteTimeAction> Spawn::reverse() const {
    auto parts = detail::reverseAll(actions_, false);
    return parts ? create(*parts) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the marks of an earlier run, so that a Spawn inside a Repeat plays again in each
    // round.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished parts were already stopped in step. The size check covers a stop before the first
    // start, when finished_ is still empty.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// True for an empty list, so a Spawn without parts ends at once.
bool Spawn::isDone() const {
    return std::all_of(finished_.begin(), finished_.end(), [](bool f) { return f; });
}

float Spawn::step(float dt) {
    elapsed_ += dt;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        // The part's own leftover is dropped; the time to hand on is worked out for the whole
        // group below.
        actions_[i]->step(dt);
        if (!target_) return 0;
        if (actions_[i]->isDone()) {
            // Marked before the part is stopped, so that stop would pass over it.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    // With a longest part of 2 s, a step that brings elapsed_ to 2.2 hands on 0.2. The max keeps
    // rounding from giving a negative time.
    return isDone() ? static_cast<float>(std::max(0.0, elapsed_ - duration_)) : 0.f;
}

void Spawn::update(float t) {
    double goal = 0;
    if (advanceTo(t, goal)) return;
    // Going back, finished parts stay finished. For running parts of 1 s and 2 s, a goal of 0.5
    // sets them to 0.5 and 0.25.
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        float d = actions_[i]->getDuration();
        actions_[i]->update(d > 0 ? std::min(1.f, static_cast<float>(goal / d)) : 1.f);
    }
    elapsed_ = goal;
}

// ---- Repeat ----

Repeat::Repeat(const Ptr<FiniteTimeAction>& action, unsigned times)
    : ActionInterval(action->getDuration() * times), inner_(action), times_(times) {}

// The check has to come before construction, since the constructor asks the action for its
// duration. Zero times is accepted: the result is done from the start and step returns its dt
// untouched.
Ptr<Repeat> Repeat::create(const Ptr<FiniteTimeAction>& action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    return std::make_shared<Repeat>(action, times);
}

Ptr<Action> Repeat::clone() const {
    return create(inner_->cloneFinite(), times_);
}

Ptr<FiniteTimeAction> Repeat::reverse() const {
    Ptr<FiniteTimeAction> r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    // Between rounds the inner action is already stopped, so it is left alone.
    if (innerStarted_) inner_->stop();
    ActionInterval::stop();
}

float Repeat::step(float dt) {
    elapsed_ += dt;
    Node* target = target_;
    // Several rounds may fit into one step: an instant inner action repeated 3 times runs all
    // three at once, as each round gives back the whole dt.
    while (count_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target);
            innerStarted_ = true;
        }
        float left = inner_->step(dt);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        innerStarted_ = false;
        ++count_;
        dt = left;
    }
    return dt;
}

void Repeat::update(float t) {
    double goal = 0;
    advanceTo(t, goal);  // progress going back is not followed
}

// ---- RepeatForever ----

Ptr<RepeatForever> RepeatForever::create(const Ptr<FiniteTimeAction>& action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    return std::make_shared<RepeatForever>(action);
}

Ptr<Action> RepeatForever::clone() const {
    return create(inner_->cloneFinite());
}

Ptr<RepeatForever> RepeatForever::reverse() const {
    Ptr<FiniteTimeAction> r = inner_->reverse();
    return r ? create(r) : nullptr;
}

// The inner action starts here and is restarted in step as soon as it ends, so step and stop need
// no started flag as Repeat does.
void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

float RepeatForever::step(float dt) {
    Node* target = target_;
    for (;;) {
        float left = inner_->step(dt);
        // Tested before the restart below: once a call-back has stopped this action, the inner one
        // must not start again.
        if (!target_ || !inner_->isDone()) return 0;
        inner_->stop();
        // Restarted before the duration check, so that even an inner action of no duration is
        // ready for the next frame.
        inner_->startWithTarget(target);
        // Something that takes (next to) no time runs once per frame instead of for ever.
        if (inner_->getDuration() <= kTimeEpsilon) return 0;
        // Carrying the leftover into the next round keeps the loop in time: with an inner action
        // of 0.5 s, a step of 1.2 s plays two rounds and 0.2 s of a third.
        dt = left;
    }
}

}  // namespace stage
