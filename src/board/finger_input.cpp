#include "board/finger_input.h"

namespace mv {
namespace {

// The finger the pointer mirrors: the first touch, or with no touches the pointer itself as finger 0.
int pointerFinger(const Input& input) {
    return input.touchCount() > 0 ? input.touch(0).fingerId : 0;
}

FingerFrame frameOf(const Input& input, const Touch* touch, bool pointer) {
    const auto phaseIs = [touch](TouchPhase phase) { return touch && touch->phase == phase; };
    FingerFrame frame;
    frame.arms = pointer ? input.pointerDown(0) : phaseIs(TouchPhase::Began);
    frame.press = phaseIs(TouchPhase::Began) || (pointer && input.pointerDown(0));
    frame.drag = phaseIs(TouchPhase::Moved) || (pointer && input.pointerHeld(0));
    frame.lift =
        phaseIs(TouchPhase::Ended) || phaseIs(TouchPhase::Canceled) || (pointer && input.pointerUp(0));
    frame.at = touch ? touch->position : input.pointerPosition();
    return frame;
}

}  // namespace

bool routedTo(const TouchRoute& route, Vec2 at) {
    return !route || route(at);
}

const Touch* fingerTouch(const Input& input, int finger) {
    // The place is an index, not a finger id: with two touches, finger 2 gives no touch.
    if (finger < 0 || finger >= input.touchCount()) return nullptr;
    return &input.touch(finger);
}

const Touch* touchOf(const Input& input, int fingerId) {
    for (const Touch& touch : input.touches())
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

std::vector<FingerDown> fingersDown(const Input& input) {
    std::vector<FingerDown> down;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        if (touch.phase == TouchPhase::Began) down.push_back({touch.fingerId, touch.position, i == 0});
    }
    if (input.touchCount() == 0 && input.pointerDown(0)) down.push_back({0, input.pointerPosition(), true});
    return down;
}

bool overUi(const Input& input, const FingerDown& finger) {
    return (finger.pointer && input.isPointerOverUI()) || input.isTouchOverUI(finger.fingerId);
}

FingerFrame fingerFrame(const Input& input, int finger) {
    return frameOf(input, fingerTouch(input, finger), finger == 0);
}

FingerFrame followFinger(const Input& input, std::optional<int>& bound, const TouchRoute& route) {
    const bool pointerAlone = input.touchCount() == 0;
    if (bound) {
        // Gone without a lift this board saw (it lifted while the board was not read): the board is free.
        const bool pointerPlaysIt = pointerAlone && *bound == 0 &&
                                    (input.pointerDown(0) || input.pointerHeld(0) || input.pointerUp(0));
        if (!touchOf(input, *bound) && !pointerPlaysIt) bound.reset();
    }
    if (!bound)
        for (const FingerDown& down : fingersDown(input))
            if (routedTo(route, down.at)) {
                bound = down.fingerId;
                break;
            }
    if (!bound) return {};
    const FingerFrame frame = frameOf(input, touchOf(input, *bound), *bound == pointerFinger(input));
    if (frame.lift) bound.reset();
    return frame;
}

}  // namespace mv
