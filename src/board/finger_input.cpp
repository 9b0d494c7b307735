/*
 * Turns a frame's touch list and pointer button 0 into flags for one finger, keeping nothing
 * between calls.
 */
#include "board/finger_input.h"

namespace mv {

const Touch* fingerTouch(const Input& input, int finger) {
    // The place is an index, not a finger id: with two touches, finger 2 gives no touch.
    if (finger < 0 || finger >= input.touchCount()) return nullptr;
    return &input.touch(finger);
}

FingerFrame fingerFrame(const Input& input, int finger) {
    const Touch* touch = fingerTouch(input, finger);
    const bool pointer = finger == 0;
    const auto phaseIs = [touch](TouchPhase phase) { return touch && touch->phase == phase; };
    FingerFrame frame;
    // For finger 0 a touch that begins without the button going down sets press but not arms.
    frame.arms = pointer ? input.pointerDown(0) : phaseIs(TouchPhase::Began);
    frame.press = phaseIs(TouchPhase::Began) || (pointer && input.pointerDown(0));
    frame.drag = phaseIs(TouchPhase::Moved) || (pointer && input.pointerHeld(0));
    frame.lift =
        phaseIs(TouchPhase::Ended) || phaseIs(TouchPhase::Canceled) || (pointer && input.pointerUp(0));
    frame.at = touch ? touch->position : input.pointerPosition();
    return frame;
}

}  // namespace mv
