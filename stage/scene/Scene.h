#pragma once

#include "stage/scene/Node.h"

namespace stage {

// The root of what is on stage; its size is the design size.
class Scene : public Node {
  public:
    static Ptr<Scene> create();
    Scene();
    bool init() override;
    // True for transitions, which hold the scenes they switch between.
    virtual bool isTransition() const { return false; }
};

}  // namespace stage
