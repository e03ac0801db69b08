/*
 * Runs a timed switch between two scenes and draws the fade over them. While on stage, the
 * transition adds up frame time in update; once the duration is reached it asks the director for
 * the incoming scene, and its own onExit then tears down the outgoing one. onEnter turns touch
 * dispatch off and onExit turns it on again, so the two must stay paired.
 */
#include "stage/core/TransitionFade.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"

namespace stage {

bool TransitionScene::initWithDuration(float duration, const Ptr<Scene>& in) {
    if (!in) {
        log("Transition: no scene to switch to");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = std::max(duration, 0.f);
    in_ = in;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (out_) out_->onExitTransitionDidStart();
    elapsed_ = 0;
    finished_ = false;
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // The epsilon lets a sum of frame steps that lands a hair under the duration finish now
    // instead of one frame later.
    if (elapsed_ + kTimeEpsilon >= duration_) finish();
}

void TransitionScene::finish() {
    finished_ = true;
    // The switch happens in this frame's scene-switch step: this scene's onExit lets the old
    // scene go, then the new one enters.
    Director::getInstance()->replaceScene(in_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    // Moving out_ into a local empties the member first, so a repeated onExit finds no old scene
    // to tear down twice.
    if (Ptr<Scene> out = std::move(out_)) {
        out->onExit();
        out->cleanup();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    in_.reset();
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete, which also avoids a division by zero.
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

Ptr<TransitionFade> TransitionFade::create(float duration, const Ptr<Scene>& scene,
                                           const Color3B& color) {
    auto t = std::make_shared<TransitionFade>();
    if (!t->initWithDuration(duration, scene)) return nullptr;
    t->color_ = color;
    return t;
}

uint8_t TransitionFade::getOverlayOpacity() const {
    float p = getProgress();
    // Progress 0.25 gives 0.5 and opacity 128, 0.5 gives 255, and 0.75 gives 128 again.
    float a = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(std::clamp(a * 255.f + 0.5f, 0.f, 255.f));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentWorld,
                           bool parentDirty) {
    if (!isVisible()) return;
    // The scenes swap at half time, exactly when the overlay is opaque, so the cut is hidden.
    Scene* shown = getProgress() < 0.5f ? out_.get() : in_.get();
    if (shown) shown->visit(renderer, parentWorld, parentDirty);
    const Size& win = Director::getInstance()->getWinSize();
    renderer.fillRect(parentWorld, Rect(0, 0, win.width, win.height),
                      Color4B(color_, getOverlayOpacity()));
}

}  // namespace stage
