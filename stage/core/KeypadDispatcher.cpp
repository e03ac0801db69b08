/*
 * Calls a list of delegates in order while letting them add or remove delegates from inside the
 * callback. While dispatching_ is above zero, removal only marks an entry and additions wait in
 * pendingAdds_; the end of the outermost dispatch applies both. Delegates are held as plain
 * pointers and not owned, so each must be removed before it is destroyed.
 */
#include "stage/core/KeypadDispatcher.h"

#include <algorithm>

namespace stage {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    if (dispatching_)
        pendingAdds_.push_back(delegate);
    else
        delegates_.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    // Covers a delegate added and removed within the same dispatch, which must not be registered
    // afterwards.
    pendingAdds_.erase(std::remove(pendingAdds_.begin(), pendingAdds_.end(), delegate),
                       pendingAdds_.end());
    for (auto& e : delegates_)
        if (e.delegate == delegate) e.removed = true;
    if (!dispatching_)
        delegates_.erase(std::remove_if(delegates_.begin(), delegates_.end(),
                                        [](const Entry& e) { return e.removed; }),
                         delegates_.end());
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    // A marked entry does not count, so a delegate removed and added again during a dispatch gets
    // a new place at the end.
    for (const auto& e : delegates_)
        if (e.delegate == delegate && !e.removed) return true;
    return std::find(pendingAdds_.begin(), pendingAdds_.end(), delegate) != pendingAdds_.end();
}

size_t KeypadDispatcher::delegateCount() const {
    return static_cast<size_t>(std::count_if(delegates_.begin(), delegates_.end(),
                                             [](const Entry& e) { return !e.removed; }));
}

template <class F>
void KeypadDispatcher::dispatch(F call) {
    // A depth, not a flag: a callback may start another dispatch, and only the outermost may erase
    // entries, or the indexes of the outer loop would shift.
    ++dispatching_;
    const size_t count = delegates_.size();
    for (size_t i = 0; i < count; ++i)
        if (!delegates_[i].removed) call(delegates_[i].delegate);
    if (--dispatching_ == 0) {
        delegates_.erase(std::remove_if(delegates_.begin(), delegates_.end(),
                                        [](const Entry& e) { return e.removed; }),
                         delegates_.end());
        for (KeypadDelegate* d : pendingAdds_) delegates_.push_back({d, false});
        pendingAdds_.clear();
    }
}

void KeypadDispatcher::dispatchBackClicked() {
    dispatch([](KeypadDelegate* d) { d->keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuClicked() {
    dispatch([](KeypadDelegate* d) { d->keyMenuClicked(); });
}

void KeypadDispatcher::reset() {
    delegates_.clear();
    pendingAdds_.clear();
    dispatching_ = 0;
}

}  // namespace stage
