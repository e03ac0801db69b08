#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "stage/core/Action.h"

namespace stage {

// Steps the running actions of every node each frame. Finished actions are stopped and dropped
// (their handles expire); actions added during an update are first stepped on the next frame.
class ActionManager {
  public:
    ActionHandle addAction(const Ptr<Action>& action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    size_t targetCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Element {
        Node* target;
        std::vector<Ptr<Action>> actions;  // null slots are removed during an update
        bool paused;
        bool dead = false;
    };
    Element* find(const Node* target) const;
    void detach(Element& e, size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> index_;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace stage
