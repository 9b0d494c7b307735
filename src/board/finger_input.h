// The frame's input by finger, for components that follow fingers: the fingers that went down this frame,
// and the part of the frame of one finger, found by its id. The pointer plays the finger it mirrors (on a
// phone the first touch; with a mouse alone it is the only finger, id 0).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/input.h"
#include "core/math.h"

namespace mv {

// Which touches a board or a view takes, by the screen point where they begin; empty takes every touch.
using TouchRoute = std::function<bool(Vec2 screenPoint)>;
bool routedTo(const TouchRoute& route, Vec2 at);

// The touch at place `finger` of this frame's list, or none.
const Touch* fingerTouch(const Input& input, int finger);
// The touch of finger `fingerId` this frame, or none.
const Touch* touchOf(const Input& input, int fingerId);

// A finger that went down this frame.
struct FingerDown {
    int fingerId = 0;
    Vec2 at{0.0f};
    bool pointer = false;  // the pointer plays this finger: the pointer's own over-UI test applies too
};

// Every touch that began this frame, in list order; with no touches, pointer button 0 going down as finger 0.
std::vector<FingerDown> fingersDown(const Input& input);
// The finger is over the user interface: its touch, or the pointer when it plays that finger.
bool overUi(const Input& input, const FingerDown& finger);

struct FingerFrame {
    bool arms = false;   // the finger went down (pointer button 0 for the finger the pointer plays)
    bool press = false;  // its touch began, or pointer button 0 went down
    bool drag = false;   // its touch moved, or pointer button 0 is held
    bool lift = false;   // its touch ended or was cancelled, or pointer button 0 was released
    Vec2 at{0.0f};       // where the finger is: rays go through this screen point
};

// The frame of the finger at place `finger` of the touch list.
FingerFrame fingerFrame(const Input& input, int finger);

// The frame of the finger a board follows. A free board (`bound` empty) takes the first finger that goes
// down where `route` takes it; the binding ends when that finger lifts or is gone, so another finger's
// press or lift never arms or ends this board's swipe.
FingerFrame followFinger(const Input& input, std::optional<int>& bound, const TouchRoute& route);

}  // namespace mv
