#pragma once

#include <map>
#include <set>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/core/Touch.h"

namespace stage {

// Receiver of touches. Targeted (one-by-one) delegates get the ccTouch* calls, all-at-once
// delegates the ccTouches* calls.
class TouchDelegate {
  public:
    virtual ~TouchDelegate() = default;
    // Return true to claim the touch: its moves and end then come to this delegate.
    virtual bool ccTouchBegan(Touch*) { return false; }
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch*) {}
    virtual void ccTouchesBegan(const std::vector<Touch*>&) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>&) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>&) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>&) {}
};

// Lower priority runs first; equal priorities in order of registration. Targeted delegates run
// before all-at-once ones. A swallowing delegate that claimed a touch hides it from the rest.
// Registration changes made during a dispatch apply after it; a delegate removed during a
// dispatch is not called again in it.
class TouchDispatcher {
  public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    size_t delegateCount() const;

    // Off during scene transitions: touches are dropped.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Touches by id in design points. Began for a known id restarts it; unknown ids for other
    // phases are ignored.
    void handleTouches(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points);
    // Ends (cancels) every live touch, e.g. when the app goes to the background.
    void cancelAllTouches();
    size_t liveTouchCount() const { return touches_.size(); }

    // Back to no delegates, no touches, dispatch on.
    void reset();

  private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        unsigned long order;
        std::set<int> claimed;  // targeted only
        bool removed = false;
    };
    struct Change {
        enum Kind { Add, Remove, SetPriority, RemoveAll } kind;
        Handler handler;
    };
    void applyAdd(Handler h);
    void applyRemove(TouchDelegate* d);
    void applyChanges();
    void sortHandlers();
    void dispatch(Phase phase, std::vector<Touch*> touches);

    std::vector<Handler> handlers_;
    std::vector<Change> pending_;
    std::map<int, Ptr<Touch>> touches_;
    unsigned long nextOrder_ = 0;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace stage
