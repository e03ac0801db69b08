#pragma once

#include <array>
#include <functional>

#include "stage/stage.h"

namespace desktop {

// The grown-ups' check in front of anything that leaves the game for outside content: a number
// written in words ("Tap seventy-two") and four numbered buttons in random order. Reading the
// words is the check; a child who cannot read gets one wrong tap and the gate closes.
class ParentalGate : public stage::LayerColor {
  public:
    static constexpr float kTimeoutSeconds = 10.0f;
    static constexpr int kChoices = 4;
    static constexpr int kTagPanel = 10;
    static constexpr int kTagChoiceFirst = 11;  // .. kTagChoiceFirst + kChoices - 1

    // Draws the number and the order of the choices from the random source.
    static stage::Ptr<ParentalGate> create();
    bool init() override;

    int answer() const { return answer_; }
    const std::array<int, kChoices>& choices() const { return choices_; }
    // The button showing `value`, or null.
    stage::Node* buttonFor(int value) const;
    // The value of the button under a world point, or -1 when the point hits none.
    int valueAt(stage::Vec2 world) const;

  private:
    void drawNumbers();
    void build();

    int answer_ = 0;
    std::array<int, kChoices> choices_{};
};

}  // namespace desktop
