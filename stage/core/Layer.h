#pragma once

#include <string>
#include <vector>

#include "stage/core/KeypadDispatcher.h"
#include "stage/core/Node.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {

// A full-screen node that can receive touches and the back key. Registration with the
// dispatchers follows the layer on and off stage while enabled.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
  public:
    static Ptr<Layer> create();
    Layer();
    ~Layer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(Touch::DispatchMode mode);
    Touch::DispatchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Only for one-by-one delivery; on by default.
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // One-by-one delivery at `priority` (lower first), swallowing claimed touches or not; on.
    void enableTargetedTouches(int priority, bool swallows);
    // Default: targeted (priority, swallow flag) in one-by-one mode, else all-at-once.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // What the layer brought in and gives back when it is destroyed, after its children are
    // gone: the frames of each sheet loaded here leave the frame cache, then every texture no
    // longer used leaves the texture cache.
    // Adds the frames of a sheet file (".plist" path) to the frame cache and records the sheet.
    void loadSpriteSheet(const std::string& plistPath);
    // Records a sheet loaded elsewhere (by a batch-node helper) for release with this layer.
    void recordSpriteSheet(const std::string& plistPath);
    // Only drops unused textures when destroyed (a layer that loads pictures but no sheet).
    void releaseTexturesWhenGone() { releasesResources_ = true; }
    const std::vector<std::string>& getRecordedSheets() const { return sheets_; }

    // TouchDelegate / KeypadDelegate defaults do nothing (ccTouchBegan claims nothing).
    bool ccTouchBegan(Touch*) override { return false; }
    void keyBackClicked() override {}

  private:
    void reregisterTouches();
    bool touchEnabled_ = false;
    bool touchRegistered_ = false;
    Touch::DispatchMode touchMode_ = Touch::DispatchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    std::vector<std::string> sheets_;
    bool releasesResources_ = false;
};

}  // namespace stage
