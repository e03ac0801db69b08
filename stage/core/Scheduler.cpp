/*
 * Runs callbacks over time for targets that are identified by address alone. Registrations are
 * appended to two lists, one for per-frame updates and one for timers, and update walks both,
 * skipping entries that are dead or whose target is paused. Both lists share one pause flag per
 * target. Removal just marks an entry dead; compact erases the dead ones and sorts the updates,
 * and it waits until no update is in progress, because the loops go by index.
 */
#include "stage/core/Scheduler.h"

#include <algorithm>

#include "stage/core/Action.h"

namespace stage {

void Scheduler::schedule(Callback fn, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!fn) return;
    // The paused argument counts only when the target has no pause entry yet; after that,
    // pauseTarget and resumeTarget decide.
    if (!paused_.count(target)) paused_[target] = paused;
    for (auto& t : timers_) {
        // A live timer with this key is changed in place. Its count of past firings carries on,
        // and the new delay is not used.
        if (!t->dead && t->target == target && t->key == key) {
            t->interval = std::max(interval, 0.f);
            t->repeat = repeat;
            t->fn = std::move(fn);
            return;
        }
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(interval, 0.f);
    t->repeat = repeat;
    t->delay = delay;
    t->delayDone = delay <= 0;
    // Appended: an update loop in progress only walks the timers it started with.
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& t : timers_) {
        if (!t->dead && t->target == target && t->key == key) {
            t->dead = true;
            needsCompact_ = true;
        }
    }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->dead && t->target == target && t->key == key;
    });
}

void Scheduler::scheduleUpdate(Callback fn, const void* target, int priority, bool paused) {
    if (!fn) return;
    for (auto& u : updates_)
        if (!u->dead && u->target == target) return;  // already updated every frame
    if (!paused_.count(target)) paused_[target] = paused;
    auto u = std::make_shared<UpdateEntry>();
    u->target = target;
    u->fn = std::move(fn);
    u->priority = priority;
    u->order = nextOrder_++;
    updates_.push_back(std::move(u));
    if (!updating_)
        compact();  // keeps the list sorted
    else
        needsCompact_ = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : updates_) {
        if (!u->dead && u->target == target) {
            u->dead = true;
            needsCompact_ = true;
        }
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
    for (auto& u : updates_)
        if (u->target == target) u->dead = true;
    // Forgetting the pause state lets a later registration for this address start with its own
    // paused argument.
    paused_.erase(target);
    needsCompact_ = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t->dead = true;
    for (auto& u : updates_) u->dead = true;
    paused_.clear();
    needsCompact_ = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    // Creates the entry even for a target with nothing scheduled, so whatever is registered
    // afterwards starts paused. resumeTarget changes existing entries only.
    paused_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = paused_.find(target);
    if (it != paused_.end()) it->second = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::compact() {
    needsCompact_ = false;
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
        timers_.end());
    updates_.erase(
        std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
        updates_.end());
    std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    });
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // A callback may call update again; only the outermost call clears the flag and compacts, so
    // the outer loops keep their indices.
    bool outer = !updating_;
    updating_ = true;

    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        std::shared_ptr<UpdateEntry> u = updates_[i];  // the callback may unschedule itself
        if (u->dead || isTargetPaused(u->target)) continue;
        u->fn(dt);
    }

    const size_t timerCountAtStart = timers_.size();
    for (size_t i = 0; i < timerCountAtStart; ++i) {
        std::shared_ptr<Timer> t = timers_[i];
        if (t->dead || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        // Taken before the interval is subtracted, so the callback receives the accumulated time.
        // With interval 0.5 and frames of 0.3, it fires at 0.6 with 0.6 and carries 0.1 over.
        float since = static_cast<float>(t->elapsed);
        if (!t->delayDone) {
            // The first firing comes when the delay ends, not one interval later: with delay 1 and
            // interval 0.5, an elapsed time of 1.2 fires and leaves 0.2 towards the next.
            if (t->elapsed + kTimeEpsilon < t->delay) continue;
            t->delayDone = true;
            t->elapsed = std::max(0.0, t->elapsed - t->delay);
            if (t->elapsed >= t->interval) t->elapsed = 0;
        } else {
            if (t->elapsed + kTimeEpsilon < t->interval) continue;
            // At most once per frame: whatever is left beyond one more interval is dropped.
            t->elapsed = std::max(0.0, t->elapsed - t->interval);
            if (t->elapsed >= t->interval) t->elapsed = 0;
        }
        // With repeat 2, the firings that find fired at 0 and 1 go on, and the one that finds 2 is
        // the last, making three in all.
        bool last = t->repeat != kRepeatForever && t->fired >= t->repeat;
        ++t->fired;
        if (last) {
            // Marked before the callback runs, so a callback that schedules its own key again gets
            // a fresh timer instead of altering the finished one.
            t->dead = true;
            needsCompact_ = true;
        }
        Callback fn = t->fn;  // the callback may reschedule its own key
        fn(since);
    }

    if (outer) {
        updating_ = false;
        if (needsCompact_) compact();
    }
}

}  // namespace stage
