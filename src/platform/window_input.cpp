/*
 * Converts positions with the stored sizes and hands them to the latch, so setSizes has to come
 * before the first event. A finger keeps its small id from down to up, after which the id can be
 * given to another finger.
 */
#include "platform/window_input.h"

namespace mv {

void WindowInput::setSizes(ScreenSize drawable, ScreenSize window) {
    drawable_ = drawable;
    window_ = window;
}

// With an 800x600 window and a 1600x1200 drawable, (10, 0) becomes (20, 1198) and row 599 becomes
// 0. A window size of zero falls back to a scale of 1 instead of dividing by it.
Vec2 WindowInput::screenPoint(int x, int y) const {
    const float sx =
        window_.width > 0 ? static_cast<float>(drawable_.width) / static_cast<float>(window_.width) : 1.0f;
    const float sy =
        window_.height > 0 ? static_cast<float>(drawable_.height) / static_cast<float>(window_.height) : 1.0f;
    // The top row of the window is the highest row of the screen.
    return {static_cast<float>(x) * sx, static_cast<float>(window_.height - 1 - y) * sy};
}

void WindowInput::mouseButton(int button, bool pressed, int x, int y, bool fromTouch) {
    if (fromTouch) return;
    if (pressed)
        input_->pressPointer(screenPoint(x, y), button);
    else
        input_->releasePointer(button);
}

void WindowInput::mouseMotion(int x, int y, bool fromTouch) {
    if (!fromTouch) input_->movePointer(screenPoint(x, y));
}

int WindowInput::fingerId(std::int64_t sdlFingerId, bool comingDown) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFingerId) return static_cast<int>(i);
    if (!comingDown) return -1;
    // Reuses a freed slot before growing the list: if fingers 0 and 1 are down and 0 lifts, the
    // next finger down gets 0 while the other keeps 1.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i]) {
            fingers_[i] = sdlFingerId;
            return static_cast<int>(i);
        }
    fingers_.push_back(sdlFingerId);
    return static_cast<int>(fingers_.size()) - 1;
}

void WindowInput::finger(FingerAction action, std::int64_t sdlFingerId, float x, float y) {
    const Vec2 at(x * static_cast<float>(drawable_.width), (1.0f - y) * static_cast<float>(drawable_.height));
    const int id = fingerId(sdlFingerId, action == FingerAction::down);
    // A move or release of a finger that was never seen coming down is ignored.
    if (id < 0) return;
    switch (action) {
        case FingerAction::down:
            input_->touchDown(id, at);
            break;
        case FingerAction::move:
            input_->touchMove(id, at);
            break;
        case FingerAction::up:
            // touchUp carries no position, so the place of release is sent first as a move.
            input_->touchMove(id, at);
            input_->touchUp(id);
            fingers_[static_cast<size_t>(id)].reset();
            break;
    }
}

}  // namespace mv
