#pragma once

#include <vector>

#include "stage/core/KeypadDispatcher.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Node.h"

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
    // Default: targeted (priority, swallow flag) in one-by-one mode, else all-at-once.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }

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
};

}  // namespace stage
