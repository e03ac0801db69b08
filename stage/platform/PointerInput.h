#pragma once

#include <climits>

#include "stage/base/Types.h"
#include "stage/platform/FingerIds.h"

namespace stage {

// The platform's fingers and mouse as the director's touches, one mapping for the desktop
// runner, the browser's runner and the test harness. Touch ids come from FingerIds (lowest
// free from 0), so the mouse is touch 0 whenever no finger is down. A touch screen also sends
// mouse events of its own for each touch; those never become a second touch: the mouse is
// ignored when the platform marks an event as made from a touch, while a finger is down, and
// for `echoMs` after a finger was lifted (the browser marks nothing).
class PointerInput {
  public:
    explicit PointerInput(double echoMs = 0) : echoMs_(echoMs) {}

    // `finger`: the platform's own identifier; `at`: design points; `ms`: the event's time.
    void fingerDown(long long finger, Vec2 at, double ms);
    void fingerMoved(long long finger, Vec2 at);
    void fingerUp(long long finger, Vec2 at, double ms);
    void fingerCancelled(long long finger, Vec2 at, double ms);

    // The mouse's main button and its moves while held.
    void mouseDown(Vec2 at, bool fromTouch, double ms);
    void mouseMoved(Vec2 at, bool fromTouch);
    void mouseUp(Vec2 at, bool fromTouch);

  private:
    // The mouse among the fingers; platforms number fingers from 0 up.
    static constexpr long long kMouse = LLONG_MIN;

    void lift(long long pointer, Vec2 at, double ms, bool cancelled);

    FingerIds ids_;
    double echoMs_;
    double lastFingerMs_ = 0;
    bool fingerSeen_ = false;
};

}  // namespace stage
