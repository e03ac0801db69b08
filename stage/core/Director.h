#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "stage/base/Ptr.h"
#include "stage/base/Types.h"
#include "stage/core/ActionManager.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/MainQueue.h"
#include "stage/core/Scheduler.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {

class Node;
class Scene;
class Renderer;

enum class ResolutionPolicy { ExactFit };

// Runs the scene on stage: one frame per mainLoop(dt).
class Director {
  public:
    static Director* getInstance();
    // Back to a fresh director: the running scene exits, queues, schedules, actions and
    // dispatchers are emptied, sizes and flags return to their defaults.
    static void reset();

    // The first scene enters at once; later calls replace.
    void runWithScene(const Ptr<Scene>& scene);
    // Takes effect in the scene-switch step of the next (or current) frame.
    void replaceScene(const Ptr<Scene>& scene);
    Scene* getRunningScene() const { return running_.get(); }
    Ptr<Scene> getRunningScenePtr() const { return running_; }
    Scene* getNextScene() const { return next_.get(); }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The running scene exits; the runner stops its loop when isEnded().
    void end();
    bool isEnded() const { return ended_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    void setFrameSize(float widthPixels, float heightPixels);
    const Size& getFrameSize() const { return frameSize_; }
    // The design size.
    const Size& getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    // Window pixels (origin top left) to design points (origin bottom left), exact fit.
    Vec2 convertToGL(const Vec2& pixel) const;
    Vec2 convertToUI(const Vec2& point) const;

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    TouchDispatcher* getTouchDispatcher() { return &touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() { return &keypadDispatcher_; }

    // Thread-safe; runs at the start of the next frame on the rendering thread.
    void runOnMainThread(std::function<void()> fn) { mainQueue_.post(std::move(fn)); }
    // Work on the rendering thread once a frame, before drawing, until it returns true (done).
    // A task added during a frame first runs in the next one.
    void addFrameTask(std::function<bool()> task) { frameTasks_.push_back(std::move(task)); }
    size_t frameTaskCount() const { return frameTasks_.size(); }
    MainQueue& getMainQueue() { return mainQueue_; }

    // Input, in design points; queued and delivered at the start of the next frame.
    void touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void dispatchBackKey();
    // Offered each back key first (also during a scene switch); true keeps it from the scene's
    // delegates. For a screen over the scene that the back key closes.
    void setBackKeyFilter(std::function<bool()> filter) { backKeyFilter_ = std::move(filter); }

    // One frame: posted functions, waiting input, actions then schedules (unless paused), the
    // scene switch, then drawing if a renderer is attached and drawing is on.
    void mainLoop(float dt);
    // One frame timed by the wall clock since the previous call (0 after resume, capped at 0.25 s);
    // returns the step used. The window runner calls it and sleeps for the rest of the interval.
    float mainLoopRealTime();

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void setDrawingEnabled(bool on) { drawingEnabled_ = on; }
    bool isDrawingEnabled() const { return drawingEnabled_; }
    // Draws the running scene and the notification node through the renderer, if any.
    void drawScene();
    // Drawn after the scene, on top; entered so that its actions run.
    void setNotificationNode(const Ptr<Node>& node);
    Node* getNotificationNode() const { return notification_.get(); }

    unsigned long getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

  private:
    Director();
    void resetState();
    void setNextScene();
    void finishEnd();
    struct InputEvent {
        enum Kind { Touches, Back } kind;
        TouchDispatcher::Phase phase;
        std::vector<int> ids;
        std::vector<Vec2> points;
    };
    void queueTouches(TouchDispatcher::Phase phase, const std::vector<int>& ids,
                      const std::vector<Vec2>& points);

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    MainQueue mainQueue_;
    std::vector<std::function<bool()>> frameTasks_;
    void runFrameTasks();
    std::vector<InputEvent> input_;
    std::function<bool()> backKeyFilter_;

    Ptr<Scene> running_;
    Ptr<Scene> next_;
    Ptr<Node> notification_;
    Renderer* renderer_ = nullptr;
    bool drawingEnabled_ = true;
    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
    bool nextDeltaZero_ = true;
    double animationInterval_ = 1.0 / 60;
    Size designSize_{1280, 768};
    Size frameSize_{1280, 768};
    unsigned long totalFrames_ = 0;
    float deltaTime_ = 0;
    std::chrono::steady_clock::time_point lastTick_;
};

}  // namespace stage
