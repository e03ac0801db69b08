#pragma once

#include <vector>

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/render/Framebuffer.h"
#include "stage/render/GridEffect.h"
#include "stage/render/Vertex.h"

namespace stage {

// Captures a node into an off-screen picture of the design space, then draws that picture as a
// mesh of columns x rows cells whose inner vertices are displaced by the liquid wave.
class LiquidGrid : public GridEffect {
  public:
    LiquidGrid(int columns, int rows, const Size& designSize);

    // Progress 0..1 of the wave, `waves` periods, displacement in points.
    void setWave(float t, unsigned waves, float amplitude);

    void beforeDraw(Renderer& renderer, Node& node, const AffineTransform& world) override;
    void afterDraw(Renderer& renderer, Node& node, const AffineTransform& world) override;

    // Position of grid vertex (i, j) as drawn now.
    Vec2 vertex(int i, int j) const;

  private:
    int columns_, rows_;
    Size design_;
    float t_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
    Ptr<Framebuffer> capture_;
    bool capturing_ = false;
    std::vector<uint16_t> indices_;
};

}  // namespace stage
