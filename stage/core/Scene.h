#pragma once

#include "stage/core/Node.h"

namespace stage {

// The root of what is on stage; its size is the design size.
class Scene : public Node {
  public:
    static Ptr<Scene> create();
    // A scene holding `layer`, or null when there is no layer (its init failed).
    static Ptr<Scene> createWith(const Ptr<Node>& layer);
    Scene();
    bool init() override;
    // True for transitions, which hold the scenes they switch between.
    virtual bool isTransition() const { return false; }
};

}  // namespace stage
