/*
 * Keeps one element per node with the actions running on it, and steps them in order of insertion.
 * A hash index leads from node to element, while the vector owns the elements. During an update
 * nothing is erased: removed actions leave null slots, removed elements are marked dead, and
 * compact() clears both once the loop is over. Callbacks from a step can therefore add, remove or
 * pause actions while the lists are being walked.
 */
#include "stage/core/ActionManager.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/core/Node.h"

namespace stage {

// A dead element counts as absent, so an action added to its node before compaction gets a new
// element.
ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() || it->second->dead ? nullptr : it->second;
}

// The paused argument takes effect only when a new element is created; an existing element keeps
// its current state.
ActionHandle ActionManager::addAction(const Ptr<Action>& action, Node* target, bool paused) {
    if (!action || !target) return ActionHandle();
    Ptr<Action> run = action;
    if (run->getTarget()) {
        // One action object cannot drive two nodes; run a copy instead.
        log("ActionManager: action already running on another node; running a copy");
        run = action->clone();
    }
    Element* e = find(target);
    if (!e) {
        // Held through unique_ptr, so element addresses stay valid in the index and in a running
        // update when the vector grows.
        elements_.push_back(std::make_unique<Element>(Element{target, {}, paused}));
        e = elements_.back().get();
        // Overwrites an entry that may still point to a dead element of the same node.
        index_[target] = e;
    }
    e->actions.push_back(run);
    run->startWithTarget(target);
    return ActionHandle(run);
}

// Moves the action out first, so it outlives its slot until stop() has run. During an update the
// slot is only nulled, because erasing would shift later actions under the loop's index.
void ActionManager::detach(Element& e, size_t index) {
    Ptr<Action> a = std::move(e.actions[index]);
    if (updating_) {
        e.actions[index] = nullptr;
        needsCompact_ = true;
    } else {
        e.actions.erase(e.actions.begin() + static_cast<long>(index));
    }
    if (a) a->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;  // finished or already removed
    // Looks up the node recorded at start, since that is the element the action was filed under.
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].get() == action) {
            detach(*e, i);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            detach(*e, i);
            break;
        }
    }
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    // The list is emptied and the element retired before any stop() runs, so a stop() that calls
    // back into the manager can't disturb the vector being walked.
    std::vector<Ptr<Action>> dropped;
    dropped.swap(e->actions);
    e->dead = true;
    needsCompact_ = true;
    if (!updating_) compact();
    for (auto& a : dropped)
        if (a) a->stop();
}

void ActionManager::removeAllActions() {
    std::vector<Ptr<Action>> dropped;
    for (auto& e : elements_) {
        for (auto& a : e->actions)
            if (a) dropped.push_back(std::move(a));
        e->actions.clear();
        e->dead = true;
    }
    needsCompact_ = true;
    if (!updating_) compact();
    for (auto& a : dropped) a->stop();
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    // Null slots left by removals during an update aren't counted.
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(),
                                             [](const auto& a) { return a != nullptr; }));
}

size_t ActionManager::targetCount() const {
    return static_cast<size_t>(std::count_if(elements_.begin(), elements_.end(), [](const auto& e) {
        return !e->dead && !e->actions.empty();
    }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

// Must not run during an update, as it moves and frees elements. Slots [a, null, b] become [a, b];
// an element left with no actions is marked dead and dropped. The stable partition keeps the
// survivors in their stepping order.
void ActionManager::compact() {
    needsCompact_ = false;
    for (auto& e : elements_) {
        e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr),
                         e->actions.end());
        if (e->actions.empty()) e->dead = true;
    }
    auto keep = std::stable_partition(elements_.begin(), elements_.end(),
                                      [](const auto& e) { return !e->dead; });
    for (auto it = keep; it != elements_.end(); ++it) {
        auto found = index_.find((*it)->target);
        // The node may already have a newer element under the same key, so the entry is erased
        // only if it still points to this one.
        if (found != index_.end() && found->second == it->get()) index_.erase(found);
    }
    elements_.erase(keep, elements_.end());
}

void ActionManager::update(float dt) {
    // Ignores a nested call from within a step, which would otherwise step actions twice and
    // compact under the outer loop.
    if (updating_) return;
    updating_ = true;
    // Both counts are taken up front, so elements and actions appended by a step wait for the next
    // update.
    const size_t count = elements_.size();
    for (size_t i = 0; i < count; ++i) {
        Element* e = elements_[i].get();
        if (e->dead || e->paused) continue;
        // Keeps the node alive while its actions run, even if one of them removes it.
        Ptr<Node> keepAlive = e->target->self();
        const size_t actionCount = e->actions.size();
        for (size_t j = 0; j < actionCount && !e->dead; ++j) {
            // This copy keeps the action alive if its own step removes it from the list.
            Ptr<Action> a = e->actions[j];
            if (!a) continue;
            a->step(dt);
            // Checked before touching the slot again: removing all actions empties the vector, and
            // index j would be out of range.
            if (e->dead) break;
            // A slot that no longer holds this action was cleared during the step, and the action
            // was already stopped there.
            if (e->actions[j] == a && a->isDone()) {
                e->actions[j] = nullptr;
                needsCompact_ = true;
                a->stop();
            }
            // Pausing from within a step holds back the node's remaining actions in this same
            // frame.
            if (e->paused) break;
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

}  // namespace stage
