/*
 * Attaches a fresh LiquidGrid to the node on start, reshapes it as progress advances and detaches
 * it at the end. Completion in step() and an early stop() share one release path, which may run
 * twice without harm.
 */
#include "stage/action/Liquid.h"

#include "stage/core/Director.h"
#include "stage/core/Node.h"
#include "stage/render/LiquidGrid.h"

namespace stage {

Ptr<Liquid> Liquid::create(float duration, const Size& gridSize, unsigned waves, float amplitude) {
    return std::make_shared<Liquid>(duration, gridSize, waves, amplitude);
}

Liquid::Liquid(float duration, const Size& gridSize, unsigned waves, float amplitude)
    : ActionInterval(duration), gridSize_(gridSize), waves_(waves), amplitude_(amplitude) {}

Ptr<Action> Liquid::clone() const {
    auto l = create(duration_, gridSize_, waves_, amplitude_);
    l->setAmplitudeRate(amplitudeRate_);
    return l;
}

// The grid is set to its t = 0 shape before the node gets it, so the first draw doesn't depend on
// an update.
void Liquid::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    grid_ = std::make_shared<LiquidGrid>(static_cast<int>(gridSize_.width),
                                         static_cast<int>(gridSize_.height),
                                         Director::getInstance()->getWinSize());
    grid_->setWave(0, waves_, amplitude_ * amplitudeRate_);
    if (target) target->setGrid(grid_);
}

float Liquid::step(float dt) {
    const float left = ActionInterval::step(dt);
    // Checked after the base step, whose final update still needs the grid.
    if (isDone()) releaseGrid();
    return left;
}

void Liquid::update(float t) {
    if (grid_) grid_->setWave(t, waves_, amplitude_ * amplitudeRate_);
}

void Liquid::releaseGrid() {
    // Another action may have replaced the grid meanwhile; only our own is removed.
    if (grid_ && target_ && target_->getGrid() == grid_) target_->setGrid(nullptr);
    grid_.reset();
}

void Liquid::stop() {
    releaseGrid();
    ActionInterval::stop();
}

}  // namespace stage
