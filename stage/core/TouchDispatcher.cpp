/*
 * Turns batches of touch ids and points into calls on registered delegates. handleTouches keeps
 * one Touch per active id and passes each batch to dispatch, which asks the targeted handlers
 * first, touch by touch, and then gives the standard handlers whatever was not swallowed. A
 * targeted handler that accepts a touch at Began claims its id and receives the later phases of
 * that touch. Handler changes made during a dispatch are queued and applied when the outermost
 * dispatch ends, so the list keeps its size and order while it is walked.
 */
#include "stage/core/TouchDispatcher.h"

#include <algorithm>

#include "stage/base/Log.h"

namespace stage {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    Handler h{delegate, priority, true, swallowsTouches, 0, {}};
    if (dispatching_)
        pending_.push_back({Change::Add, h});
    else
        applyAdd(h);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler h{delegate, priority, false, false, 0, {}};
    if (dispatching_)
        pending_.push_back({Change::Add, h});
    else
        applyAdd(h);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (!dispatching_) {
        applyRemove(delegate);
        return;
    }
    // Not called again in this dispatch; gone from the list once it ends.
    for (auto& h : handlers_)
        if (h.delegate == delegate) h.removed = true;
    // Queued as well as flagged so that it also cancels an Add queued earlier in the same
    // dispatch. A Remove followed by an Add leaves the delegate registered afresh.
    pending_.push_back({Change::Remove, Handler{delegate, 0, false, false, 0, {}}});
}

void TouchDispatcher::removeAllDelegates() {
    if (!dispatching_) {
        handlers_.clear();
        return;
    }
    for (auto& h : handlers_) h.removed = true;
    pending_.push_back({Change::RemoveAll, Handler{nullptr, 0, false, false, 0, {}}});
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    if (dispatching_) {
        // The running dispatch keeps its old order; the new priority counts from the next one.
        pending_.push_back({Change::SetPriority, Handler{delegate, priority, false, false, 0, {}}});
        return;
    }
    for (auto& h : handlers_)
        if (h.delegate == delegate) h.priority = priority;
    sortHandlers();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    bool registered = std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) {
        return h.delegate == delegate && !h.removed;
    });
    // Replays the queued changes in order, so the answer is the state after the dispatch.
    // delegateCount, in contrast, leaves queued additions out.
    for (const Change& c : pending_) {
        if (c.kind == Change::RemoveAll) registered = false;
        if (c.handler.delegate != delegate) continue;
        if (c.kind == Change::Add) registered = true;
        if (c.kind == Change::Remove) registered = false;
    }
    return registered;
}

size_t TouchDispatcher::delegateCount() const {
    return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                             [](const Handler& h) { return !h.removed; }));
}

void TouchDispatcher::applyAdd(Handler h) {
    for (const auto& existing : handlers_) {
        if (existing.delegate == h.delegate && !existing.removed) {
            log("TouchDispatcher: delegate already registered; ignored");
            return;
        }
    }
    // Numbered when applied, so delegates added during a dispatch rank among equals in the order
    // they were queued.
    h.order = nextOrder_++;
    handlers_.push_back(std::move(h));
    sortHandlers();
}

void TouchDispatcher::applyRemove(TouchDelegate* d) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [d](const Handler& h) { return h.delegate == d; }),
                    handlers_.end());
}

void TouchDispatcher::applyChanges() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](const Handler& h) { return h.removed; }),
                    handlers_.end());
    std::vector<Change> changes;
    // Swapped out first, so the loop walks a list that nothing else can change.
    changes.swap(pending_);
    for (Change& c : changes) {
        switch (c.kind) {
            case Change::Add:
                applyAdd(std::move(c.handler));
                break;
            case Change::Remove:
                applyRemove(c.handler.delegate);
                break;
            case Change::RemoveAll:
                handlers_.clear();
                break;
            case Change::SetPriority:
                // The dispatch count is zero by now, so this call takes effect at once instead of
                // queueing itself again.
                setPriority(c.handler.priority, c.handler.delegate);
                break;
        }
    }
}

void TouchDispatcher::sortHandlers() {
    // Plain comparisons: priorities near the ends of the int range must not overflow.
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const Handler& a, const Handler& b) {
        // dispatch relies on targeted handlers coming first: it stops at the first standard one.
        // Within each kind a lower number is served earlier, so -1 comes before 0, and ties go by
        // registration.
        if (a.targeted != b.targeted) return a.targeted;
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.order < b.order;
    });
}

void TouchDispatcher::handleTouches(Phase phase, const std::vector<int>& ids,
                                    const std::vector<Vec2>& points) {
    // Ids without a matching point, or points without an id, are ignored.
    size_t n = std::min(ids.size(), points.size());
    std::vector<Touch*> batch;
    std::vector<Ptr<Touch>> keep;  // ended touches stay valid until the dispatch is over
    for (size_t i = 0; i < n; ++i) {
        int id = ids[i];
        if (phase == Phase::Began) {
            // A touch that begins while dispatching is off is never recorded, so its later phases
            // find no entry below and are skipped too.
            if (!dispatchEvents_) continue;
            auto t = std::make_shared<Touch>(id, points[i]);
            touches_[id] = t;
            // An id can be reused. Claims left from its previous touch would send the new one to a
            // handler that did not accept it.
            for (auto& h : handlers_) h.claimed.erase(id);
            batch.push_back(t.get());
            keep.push_back(t);
            continue;
        }
        auto it = touches_.find(id);
        if (it == touches_.end()) continue;
        it->second->moveTo(points[i]);
        keep.push_back(it->second);
        batch.push_back(it->second.get());
        // Forgotten before the delegates are called; the pointer in keep is what holds the touch
        // alive until then.
        if (phase == Phase::Ended || phase == Phase::Cancelled) touches_.erase(it);
    }
    if (!batch.empty() && dispatchEvents_) dispatch(phase, batch);
    // Clears claims that dispatch did not reach, for instance when events are off or an earlier
    // handler swallowed the touch.
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* t : batch)
            for (auto& h : handlers_) h.claimed.erase(t->getId());
}

void TouchDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    std::vector<Vec2> points;
    // Copied out first because handleTouches erases from touches_ as it cancels. With events off,
    // the touches are dropped without any callback.
    for (const auto& [id, t] : touches_) {
        ids.push_back(id);
        points.push_back(t->getLocation());
    }
    if (!ids.empty()) handleTouches(Phase::Cancelled, ids, points);
}

void TouchDispatcher::dispatch(Phase phase, std::vector<Touch*> touches) {
    ++dispatching_;
    // A separate copy, since swallowed touches are taken out of it while the loop walks the
    // original.
    std::vector<Touch*> rest = touches;
    const size_t count = handlers_.size();
    for (Touch* t : touches) {
        for (size_t i = 0; i < count; ++i) {
            Handler& h = handlers_[i];
            if (!h.targeted) break;  // targeted handlers come first
            if (h.removed) continue;
            bool claimed = false;
            switch (phase) {
                case Phase::Began:
                    claimed = h.delegate->ccTouchBegan(t);
                    // A delegate may remove itself inside ccTouchBegan; it then gets no claim, but
                    // its answer still counts for swallowing below.
                    if (claimed && !h.removed) h.claimed.insert(t->getId());
                    break;
                case Phase::Moved:
                    // The assignment is intended: claimed also feeds the swallow test below, so a
                    // swallowed touch stays hidden from later handlers when it moves, ends or is
                    // cancelled.
                    if ((claimed = h.claimed.count(t->getId()) > 0)) h.delegate->ccTouchMoved(t);
                    break;
                case Phase::Ended:
                    if ((claimed = h.claimed.count(t->getId()) > 0)) {
                        // The claim goes before the callback, so code run from inside it no longer
                        // finds the touch claimed.
                        h.claimed.erase(t->getId());
                        h.delegate->ccTouchEnded(t);
                    }
                    break;
                case Phase::Cancelled:
                    if ((claimed = h.claimed.count(t->getId()) > 0)) {
                        h.claimed.erase(t->getId());
                        h.delegate->ccTouchCancelled(t);
                    }
                    break;
            }
            if (claimed && h.swallows) {
                // With touches 1 and 2 and only 1 swallowed, the standard handlers receive a batch
                // holding just 2.
                rest.erase(std::remove(rest.begin(), rest.end(), t), rest.end());
                break;
            }
        }
    }
    if (!rest.empty()) {
        for (size_t i = 0; i < count; ++i) {
            Handler& h = handlers_[i];
            // Tested for each handler because a delegate called earlier in this dispatch may have
            // removed this one.
            if (h.targeted || h.removed) continue;
            switch (phase) {
                case Phase::Began:
                    h.delegate->ccTouchesBegan(rest);
                    break;
                case Phase::Moved:
                    h.delegate->ccTouchesMoved(rest);
                    break;
                case Phase::Ended:
                    h.delegate->ccTouchesEnded(rest);
                    break;
                case Phase::Cancelled:
                    h.delegate->ccTouchesCancelled(rest);
                    break;
            }
        }
    }
    // A nested dispatch leaves the queue alone; applying it there would shift the handlers that
    // the outer loop still indexes.
    if (--dispatching_ == 0) applyChanges();
}

// Clears everything directly instead of queueing, so it belongs outside a dispatch. Delegates with
// claimed touches get no Cancelled call; use cancelAllTouches first if they need one.
void TouchDispatcher::reset() {
    handlers_.clear();
    pending_.clear();
    touches_.clear();
    nextOrder_ = 0;
    dispatching_ = 0;
    dispatchEvents_ = true;
}

}  // namespace stage
