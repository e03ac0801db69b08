/*
 * Turns finger and mouse events into touches on the director, one pointer per call. A pointer
 * takes its id on the way down and gives it back in lift; moves and lifts of a pointer that is not
 * down are dropped.
 */
#include "stage/platform/PointerInput.h"

#include "stage/core/Director.h"

namespace stage {

void PointerInput::fingerDown(long long finger, Vec2 at, double ms) {
    fingerSeen_ = true;
    lastFingerMs_ = ms;
    Director::getInstance()->touchesBegan({ids_.down(finger)}, {at});
}

void PointerInput::fingerMoved(long long finger, Vec2 at) {
    const int id = ids_.idOf(finger);
    if (id >= 0) Director::getInstance()->touchesMoved({id}, {at});
}

void PointerInput::fingerUp(long long finger, Vec2 at, double ms) {
    lift(finger, at, ms, false);
}

void PointerInput::fingerCancelled(long long finger, Vec2 at, double ms) {
    lift(finger, at, ms, true);
}

void PointerInput::mouseDown(Vec2 at, bool fromTouch, double ms) {
    // Only a free pointer: no finger down, and the button not already held.
    if (fromTouch || !ids_.empty()) return;
    // With echoMs_ 500 and a finger lifted at 2000, a press at 2300 is ignored and one at 2600
    // counts. fingerSeen_ keeps the initial time 0 from swallowing early clicks.
    if (fingerSeen_ && ms - lastFingerMs_ < echoMs_) return;
    Director::getInstance()->touchesBegan({ids_.down(kMouse)}, {at});
}

void PointerInput::mouseMoved(Vec2 at, bool fromTouch) {
    const int id = ids_.idOf(kMouse);
    if (!fromTouch && id >= 0) Director::getInstance()->touchesMoved({id}, {at});
}

void PointerInput::mouseUp(Vec2 at, bool fromTouch) {
    if (!fromTouch) lift(kMouse, at, 0, false);
}

void PointerInput::lift(long long pointer, Vec2 at, double ms, bool cancelled) {
    const int id = ids_.lifted(pointer);
    if (id < 0) return;
    // mouseUp passes 0 as its time, which must not overwrite the last finger's.
    if (pointer != kMouse) lastFingerMs_ = ms;
    Director* director = Director::getInstance();
    if (cancelled)
        director->touchesCancelled({id}, {at});
    else
        director->touchesEnded({id}, {at});
}

}  // namespace stage
