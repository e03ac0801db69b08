#pragma once

#include "stage/core/Scene.h"

namespace stage {

// Switches from the running scene to `in` over a duration: the old scene fades out to a colour
// in the first half, the new one in from it in the second. The old scene gets
// onExitTransitionDidStart at the start; touches are off meanwhile; at the end the old scene
// gets onExit and cleanup, then the new one onEnter and onEnterTransitionDidFinish.
class TransitionScene : public Scene {
  public:
    bool isTransition() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // 0..1 through the transition.
    float getProgress() const;
    // Set by the director when the transition goes on stage.
    void setOutScene(const Ptr<Scene>& out) { out_ = out; }

  protected:
    bool initWithDuration(float duration, const Ptr<Scene>& in);
    void finish();
    Ptr<Scene> in_;
    Ptr<Scene> out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

class TransitionFade : public TransitionScene {
  public:
    static Ptr<TransitionFade> create(float duration, const Ptr<Scene>& scene,
                                      const Color3B& color = Color3B::BLACK);
    void visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentDirty) override;
    const Color3B& getFadeColor() const { return color_; }
    // Opacity of the colour over the scenes now: rises to 255 at half time, then falls.
    uint8_t getOverlayOpacity() const;

  private:
    Color3B color_;
};

}  // namespace stage
