#pragma once

#include "stage/action/ActionInterval.h"
#include "stage/base/Ptr.h"
#include "stage/base/Types.h"

namespace stage {

class LiquidGrid;

// Draws the target (and its children) through a grid of gridSize cells over the design space
// whose inner vertices sway on sine waves: `waves` periods over the duration, `amplitude`
// points. The node draws normally again once the action ends or stops.
class Liquid : public ActionInterval {
  public:
    static Ptr<Liquid> create(float duration, const Size& gridSize, unsigned waves,
                              float amplitude);
    Liquid(float duration, const Size& gridSize, unsigned waves, float amplitude);

    Ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void update(float t) override;
    void stop() override;

    void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  private:
    void releaseGrid();

    Size gridSize_;
    unsigned waves_;
    float amplitude_;
    float amplitudeRate_ = 1;
    Ptr<LiquidGrid> grid_;
};

}  // namespace stage
