#pragma once

#include "stage/base/Types.h"

namespace stage {

class Node;
class Renderer;

// A node with a grid is drawn through it: beforeDraw may redirect drawing (e.g. to an off-screen
// target), the node and its children draw as usual, afterDraw puts the result on screen.
class GridEffect {
  public:
    virtual ~GridEffect() = default;
    virtual bool isActive() const { return true; }
    virtual void beforeDraw(Renderer& renderer, Node& node, const AffineTransform& world) = 0;
    virtual void afterDraw(Renderer& renderer, Node& node, const AffineTransform& world) = 0;
};

}  // namespace stage
