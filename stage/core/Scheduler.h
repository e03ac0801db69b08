#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stage {

// Per-target timers and per-frame updates. A timer fires at most once per frame (an interval
// shorter than the frame fires every frame); items added during an update start on the next one.
// Update callbacks run first (by priority, then registration), timers after (by registration).
class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    using Callback = std::function<void(float)>;

    // `repeat` counts the firings after the first (0 = once); `delay` comes before the first.
    // Scheduling an existing key again replaces its interval, keeping its elapsed time.
    void schedule(Callback fn, const void* target, const std::string& key, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    void scheduleUpdate(Callback fn, const void* target, int priority, bool paused = false);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);
    size_t timerCount() const;

  private:
    struct Timer {
        const void* target;
        std::string key;
        Callback fn;
        float interval;
        unsigned repeat;
        float delay;
        double elapsed = 0;
        unsigned fired = 0;
        bool delayDone;
        bool dead = false;
    };
    struct UpdateEntry {
        const void* target;
        Callback fn;
        int priority;
        unsigned long order;
        bool dead = false;
    };
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<const void*, bool> paused_;
    unsigned long nextOrder_ = 0;
    float timeScale_ = 1;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace stage
