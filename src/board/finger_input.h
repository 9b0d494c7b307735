// One finger's part of the frame's input, for components that read a given finger: the touch at that place
// in the frame's touch list, and for the first finger pointer button 0 as well (on a phone it mirrors the
// first touch; with a mouse alone it is the only finger).
#pragma once

#include "core/input.h"
#include "core/math.h"

namespace mv {

// The touch at place `finger` of this frame's list, or none.
const Touch* fingerTouch(const Input& input, int finger);

struct FingerFrame {
    bool arms = false;   // pointer button 0 went down (for another finger: its touch began)
    bool press = false;  // the touch began, or pointer button 0 went down
    bool drag = false;   // the touch moved, or pointer button 0 is held
    bool lift = false;   // the touch ended or was cancelled, or pointer button 0 was released
    Vec2 at{0.0f};       // where the finger is: rays go through this screen point
};

FingerFrame fingerFrame(const Input& input, int finger);

}  // namespace mv
