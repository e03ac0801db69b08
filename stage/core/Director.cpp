/*
 * Drives the program one frame at a time and owns the scene on stage along with the queues,
 * dispatchers and timers it needs. Scene changes, touches and back keys are only recorded when
 * requested; mainLoop later consumes them in a fixed order, so they take effect at known points of
 * a frame. The exception is the first scene, which enters directly in runWithScene. The flags
 * paused_ and ended_ are likewise read by the frame loop, not acted on where they are set.
 */
#include "stage/core/Director.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/base/Singleton.h"
#include "stage/core/Scene.h"
#include "stage/core/TransitionFade.h"
#include "stage/render/Renderer.h"

namespace stage {

Director* Director::getInstance() {
    return Singleton<Director>::lasting([] { return new Director; });
}

Director::Director() = default;

void Director::reset() {
    getInstance()->resetState();
}

// Callbacks from the leaving nodes may still use the queues, scheduler and dispatchers, so the
// nodes exit and are released first. Emptying the rest afterwards also discards whatever those
// callbacks queued.
void Director::resetState() {
    Ptr<Scene> running = std::move(running_);
    Ptr<Scene> next = std::move(next_);
    Ptr<Node> notification = std::move(notification_);
    if (running) {
        running->onExit();
        running->cleanup();
    }
    if (notification) {
        notification->onExit();
        notification->cleanup();
    }
    running.reset();
    next.reset();
    notification.reset();
    mainQueue_.clear();
    frameTasks_.clear();
    input_.clear();
    backKeyFilter_ = nullptr;
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    scheduler_.setTimeScale(1);
    touchDispatcher_.reset();
    keypadDispatcher_.reset();
    renderer_ = nullptr;
    drawingEnabled_ = true;
    paused_ = false;
    ended_ = false;
    displayStats_ = false;
    // Makes the next timed frame use a step of 0, so the old lastTick_ is never read.
    nextDeltaZero_ = true;
    animationInterval_ = 1.0 / 60;
    designSize_ = Size(1280, 768);
    frameSize_ = Size(1280, 768);
    totalFrames_ = 0;
    deltaTime_ = 0;
}

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (!scene) {
        log("Director: runWithScene without a scene ignored");
        return;
    }
    if (running_) {
        replaceScene(scene);
        return;
    }
    // Lets the director run again after an earlier end().
    ended_ = false;
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const Ptr<Scene>& scene) {
    if (!scene) {
        log("Director: replaceScene without a scene ignored");
        return;
    }
    // Replacing the running scene with itself would make it exit and be cleaned up just before
    // entering again.
    if (scene == running_) return;
    // Only the latest request before the switch counts; an earlier pending scene is overwritten
    // without ever entering.
    next_ = scene;
}

// Requires next_ to be set. It is taken out before the callbacks run, so a replaceScene made from
// onEnter stays pending for the next frame.
void Director::setNextScene() {
    Ptr<Scene> next = std::move(next_);
    Ptr<Scene> old = running_;
    bool newIsTransition = next->isTransition();
    // When a plain scene gives way to a transition, it skips this exit and is handed to the
    // transition, which still shows it.
    if (old && !(newIsTransition && !old->isTransition())) {
        // A plain switch, or a transition being ended or cut short: the old scene leaves now.
        if (!old->isTransition()) old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        // A transition that replaces another transition therefore receives a null out scene.
        old.reset();
    }
    running_ = next;
    if (newIsTransition) static_cast<TransitionScene*>(next.get())->setOutScene(old);
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
    // The time spent paused must not reach actions and timers as one large step.
    nextDeltaZero_ = true;
}

void Director::end() {
    ended_ = true;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // convertToUI divides by the design size, so zero must never be stored.
    if (width <= 0 || height <= 0) {
        log("Director: design size %gx%g ignored", width, height);
        return;
    }
    designSize_ = Size(width, height);
}

void Director::setFrameSize(float widthPixels, float heightPixels) {
    // convertToGL divides by the frame size, so an empty window keeps the previous one.
    if (widthPixels <= 0 || heightPixels <= 0) return;
    frameSize_ = Size(widthPixels, heightPixels);
}

// Scales each axis on its own and flips y. With a 2560x1536 frame and a 1280x768 design, pixel
// (640, 384) becomes (320, 576).
Vec2 Director::convertToGL(const Vec2& pixel) const {
    return Vec2(pixel.x * designSize_.width / frameSize_.width,
                (frameSize_.height - pixel.y) * designSize_.height / frameSize_.height);
}

Vec2 Director::convertToUI(const Vec2& point) const {
    return Vec2(point.x * frameSize_.width / designSize_.width,
                frameSize_.height - point.y * frameSize_.height / designSize_.height);
}

void Director::queueTouches(TouchDispatcher::Phase phase, const std::vector<int>& ids,
                            const std::vector<Vec2>& points) {
    if (ids.size() != points.size())
        log("Director: %zu touch ids for %zu points", ids.size(), points.size());
    input_.push_back({InputEvent::Touches, phase, ids, points});
}

void Director::touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    queueTouches(TouchDispatcher::Phase::Began, ids, points);
}
void Director::touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    queueTouches(TouchDispatcher::Phase::Moved, ids, points);
}
void Director::touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    queueTouches(TouchDispatcher::Phase::Ended, ids, points);
}
void Director::touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    queueTouches(TouchDispatcher::Phase::Cancelled, ids, points);
}
void Director::dispatchBackKey() {
    // The phase is a filler; mainLoop does not read it for a back key.
    input_.push_back({InputEvent::Back, TouchDispatcher::Phase::Began, {}, {}});
}

void Director::finishEnd() {
    Ptr<Scene> running = std::move(running_);
    next_.reset();
    if (running) {
        running->onExit();
        running->cleanup();
    }
}

void Director::mainLoop(float dt) {
    if (ended_) {
        // Runs once, since finishEnd clears running_; later frames do nothing.
        if (running_) finishEnd();
        return;
    }
    dt = std::max(dt, 0.f);
    deltaTime_ = dt;
    mainQueue_.drain();

    std::vector<InputEvent> input;
    // Swapping first means input queued by a handler waits for the next frame and cannot disturb
    // this loop.
    input.swap(input_);
    for (const InputEvent& e : input) {
        if (e.kind == InputEvent::Back) {
            if (backKeyFilter_ && backKeyFilter_()) continue;
            // Like touches, the back key is off while a scene switch is under way: the scene
            // being left must not act on it again.
            bool switching = next_ || (running_ && running_->isTransition());
            if (!switching) keypadDispatcher_.dispatchBackClicked();
        } else
            touchDispatcher_.handleTouches(e.phase, e.ids, e.points);
    }

    // Pausing stops actions, schedules and frame tasks, while posted functions, input, scene
    // switches and drawing go on.
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
    }
    // An end() called earlier in this frame takes effect here, before any scene switch or drawing.
    if (ended_) {
        finishEnd();
        return;
    }
    if (next_) setNextScene();
    if (!paused_) runFrameTasks();
    if (renderer_ && drawingEnabled_) drawScene();
    ++totalFrames_;
}

void Director::runFrameTasks() {
    std::vector<std::function<bool()>> tasks;
    // Tasks added by a running task land in the emptied frameTasks_, so they neither run now nor
    // invalidate the loop. They are appended behind the unfinished ones, which keeps the order of
    // adding.
    tasks.swap(frameTasks_);
    std::vector<std::function<bool()>> kept;
    for (auto& task : tasks)
        if (!task()) kept.push_back(std::move(task));
    kept.insert(kept.end(), std::make_move_iterator(frameTasks_.begin()),
                std::make_move_iterator(frameTasks_.end()));
    frameTasks_.swap(kept);
}

float Director::mainLoopRealTime() {
    auto now = std::chrono::steady_clock::now();
    float dt = 0;
    if (!nextDeltaZero_) dt = std::chrono::duration<float>(now - lastTick_).count();
    nextDeltaZero_ = false;
    lastTick_ = now;
    // A long stall (debugger, window drag) must not fling every action to its end.
    dt = std::clamp(dt, 0.f, 0.25f);
    mainLoop(dt);
    return dt;
}

void Director::drawScene() {
    if (!renderer_) return;
    renderer_->beginFrame(designSize_);
    AffineTransform identity;
    if (running_) running_->visit(*renderer_, identity, false);
    if (notification_) notification_->visit(*renderer_, identity, false);
    renderer_->endFrame();
}

void Director::setNotificationNode(const Ptr<Node>& node) {
    // Setting the same node again must not make it exit and re-enter.
    if (node == notification_) return;
    if (notification_) {
        notification_->onExit();
        notification_->cleanup();
    }
    notification_ = node;
    if (notification_) {
        notification_->onEnter();
        notification_->onEnterTransitionDidFinish();
    }
}

}  // namespace stage
