#pragma once

#include "stage/action/ActionInterval.h"
#include "stage/base/Ptr.h"
#include "stage/render/Animation.h"
#include "stage/render/SpriteFrame.h"

namespace stage {

// Runs an Animation on a Sprite: frame i of n shows from i/n of the duration on.
class Animate : public ActionInterval {
  public:
    // An empty animation lasts 0 s and shows nothing. nullptr animation acts as an empty one.
    static Ptr<Animate> create(const Ptr<Animation>& animation);
    explicit Animate(const Ptr<Animation>& animation);

    Ptr<Action> clone() const override;
    Ptr<FiniteTimeAction> reverse() const override;
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void update(float t) override;
    void stop() override;
    const Ptr<Animation>& getAnimation() const { return animation_; }

  private:
    void restoreFrame();

    Ptr<Animation> animation_;
    Ptr<SpriteFrame> original_;
};

}  // namespace stage
