#include "core/input.h"

#include <algorithm>
#include <utility>

namespace mv {

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta_.x * kAxisPerPixel;
    if (name == "Mouse Y") return pointerDelta_.y * kAxisPerPixel;
    return 0.0f;
}

bool Input::isPointerOverUI() const {
    // Minus one stands for the pointer here; isTouchOverUI passes a real finger id.
    return overUi_ && overUi_(pointer_, -1);
}

bool Input::isTouchOverUI(int fingerId) const {
    if (!overUi_) return false;
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return overUi_(t.position, fingerId);
    return false;
}

void Input::pressPointer(Vec2 at, int button) {
    rawPointer_ = at;
    rawPointerKnown_ = true;
    // The position is taken even when the button is invalid or already held, but a repeated press
    // is not queued again.
    if (!valid(button) || rawHeld_[button]) return;
    rawHeld_[button] = true;
    pressQueued_[button] = true;
}

void Input::movePointer(Vec2 to) {
    rawPointer_ = to;
    rawPointerKnown_ = true;
}

void Input::releasePointer(int button) {
    if (!valid(button) || !rawHeld_[button]) return;
    rawHeld_[button] = false;
    releaseQueued_[button] = true;
}

Input::RawTouch* Input::rawTouch(int fingerId) {
    // Released entries are skipped, so a finger id can be pressed again while its earlier touch is
    // still waiting to be reported as ended.
    for (RawTouch& t : rawTouches_)
        if (t.fingerId == fingerId && !t.released) return &t;
    return nullptr;
}

void Input::touchDown(int fingerId, Vec2 at) {
    if (rawTouch(fingerId)) return;
    rawTouches_.push_back({fingerId, at, at});
}

void Input::touchMove(int fingerId, Vec2 to) {
    if (RawTouch* t = rawTouch(fingerId)) t->position = to;
}

void Input::touchUp(int fingerId) {
    if (RawTouch* t = rawTouch(fingerId)) t->released = true;
}

FingerFeed Input::fingerFeed(int fingerId) const {
    FingerFeed feed = FingerFeed::up;
    for (const RawTouch& t : rawTouches_) {
        if (t.fingerId != fingerId) continue;
        if (!t.released) return FingerFeed::down;
        feed = FingerFeed::lifting;
    }
    return feed;
}

namespace {

// Turns one raw finger into this frame's touch; returns false once it has been reported as ended.
Touch latchOne(Vec2 position, Vec2& latched, bool& began, bool released, int fingerId) {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    // The first report carries no movement and clears the flag, so the following frames report
    // movement or the end.
    if (began) {
        began = false;
        t.phase = TouchPhase::Began;
    } else {
        t.deltaPosition = position - latched;
        if (released)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // Saved last, since the delta above needs the previous frame's position.
    latched = position;
    return t;
}

}  // namespace

void Input::latchTouches() {
    touches_.clear();
    for (RawTouch& r : rawTouches_) {
        // Read before latchOne clears it. A finger that goes down and up between two latches
        // reports Began in this frame and Ended in the next, so neither phase is lost.
        const bool wasBegan = r.began;
        touches_.push_back(
            latchOne(r.position, r.latchedPosition, r.began, r.released && !wasBegan, r.fingerId));
        if (r.released && !wasBegan) r.fingerId = -1;  // reported as ended: drop below
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(rawTouches_, [](const RawTouch& r) { return r.fingerId == -1; });
}

void Input::latch() {
    // Taken before the touch branch returns, so a back press is reported for exactly one frame
    // either way.
    back_ = std::exchange(backQueued_, false);

    if (!rawTouches_.empty()) {
        // A real finger drops the touch simulated from the pointer, so the two never appear
        // together.
        pointerTouch_.reset();
        latchTouches();
        // The pointer mirrors the first finger.
        // A finger that lands far from the last pointer position is a new touch, not a movement.
        const Touch& first = touches_.front();
        pointerDelta_ = first.deltaPosition;
        pointer_ = first.position;
        pointerKnown_ = true;
        down_ = {};
        up_ = {};
        down_[0] = first.phase == TouchPhase::Began;
        up_[0] = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        held_ = {};
        held_[0] = !up_[0];
        // Button events queued while fingers are down are discarded, or they would surface as
        // stale clicks after the last finger lifts.
        pressQueued_ = {};
        releaseQueued_ = {};
        return;
    }

    // The first position the pointer reports (entering the window) is where it is, not a movement.
    pointerDelta_ = pointerKnown_ ? rawPointer_ - pointer_ : Vec2(0.0f);
    pointer_ = rawPointer_;
    pointerKnown_ = rawPointerKnown_;
    for (int b = 0; b < kButtons; ++b) {
        down_[b] = std::exchange(pressQueued_[b], false);
        up_[b] = releaseQueued_[b];
        // A click that is pressed and released within one frame still reads as held for that
        // frame, together with down and up.
        held_[b] = rawHeld_[b] || down_[b];
    }
    const bool releasedPrimary = std::exchange(releaseQueued_[0], false);
    for (int b = 1; b < kButtons; ++b) releaseQueued_[b] = false;

    touches_.clear();
    if (!pointerActsAsTouch_) return;
    // A simulated touch starts only on a press of the primary button and uses finger id 0.
    if (!pointerTouch_ && down_[0]) pointerTouch_ = RawTouch{0, pointer_, pointer_};
    if (!pointerTouch_) return;
    RawTouch& r = *pointerTouch_;
    r.position = pointer_;
    const bool wasBegan = r.began;
    // A press and release inside one frame still shows Began now and Ended next frame.
    if (releasedPrimary) r.released = true;
    touches_.push_back(latchOne(r.position, r.latchedPosition, r.began, r.released && !wasBegan, 0));
    // The touch is kept for one more latch when the release came in its Began frame.
    if (r.released && !wasBegan) pointerTouch_.reset();
}

}  // namespace mv
