// Touch and pointer input, latched once per frame.
//
// Backends (the window, the headless driver, tests) feed raw events at any time; the world latches them at
// the start of each frame, so every reader in a frame sees the same state. Screen points are pixels with the
// origin at the bottom left.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/math.h"

namespace mv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger as it has been fed so far: not down, down, or lifted with its end not latched yet.
enum class FingerFeed { up, down, lifting };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kButtons = 3;
    // "Mouse X"/"Mouse Y" units per pixel of pointer movement.
    static constexpr float kAxisPerPixel = 0.1f;

    // ---- reading (game code) ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool pointerDown(int button = 0) const { return valid(button) && down_[button]; }
    bool pointerHeld(int button = 0) const { return valid(button) && held_[button]; }
    bool pointerUp(int button = 0) const { return valid(button) && up_[button]; }
    Vec2 pointerPosition() const { return pointer_; }
    // "Mouse X" and "Mouse Y": pointer movement since the last frame; 0 for any other name.
    float axis(std::string_view name) const;
    bool backPressed() const { return back_; }

    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Whether the pointer, or the touch with this finger id, is over a user-interface element.
    bool isPointerOverUI() const;
    bool isTouchOverUI(int fingerId) const;

    // ---- feeding (backends and tests) ----
    void pressPointer(Vec2 at, int button = 0);
    void movePointer(Vec2 to);
    void releasePointer(int button = 0);
    void touchDown(int fingerId, Vec2 at);
    void touchMove(int fingerId, Vec2 to);
    void touchUp(int fingerId);
    // Until its end is latched, a lifted finger is still in the feed: a touchDown with its id before then
    // gives a frame two touches of one finger.
    FingerFeed fingerFeed(int fingerId) const;
    void pressBack() { backQueued_ = true; }
    // With no real touches, a held primary button plays the first finger, so the game, which reads
    // touches, can be played with a mouse.
    void setPointerActsAsTouch(bool on) { pointerActsAsTouch_ = on; }

    // The UI system answers "is this screen point over an element" (by pointer id: -1 pointer, else finger).
    using OverUiTest = std::function<bool(Vec2 screenPoint, int pointerId)>;
    void setOverUiTest(OverUiTest test) { overUi_ = std::move(test); }

    // Called by the world at the start of each frame.
    void latch();

private:
    static bool valid(int b) { return b >= 0 && b < kButtons; }
    struct RawTouch {
        int fingerId;
        Vec2 position;
        Vec2 latchedPosition;
        bool began = true;  // not yet reported as Began
        bool released = false;
    };
    RawTouch* rawTouch(int fingerId);
    void latchTouches();

    // raw
    Vec2 rawPointer_{0.0f};
    bool rawPointerKnown_ = false;
    std::array<bool, kButtons> rawHeld_{};
    std::array<bool, kButtons> pressQueued_{};
    std::array<bool, kButtons> releaseQueued_{};
    bool backQueued_ = false;
    std::vector<RawTouch> rawTouches_;
    std::optional<RawTouch> pointerTouch_;
    bool pointerActsAsTouch_ = true;

    // latched
    Vec2 pointer_{0.0f};
    bool pointerKnown_ = false;
    Vec2 pointerDelta_{0.0f};
    std::array<bool, kButtons> down_{};
    std::array<bool, kButtons> held_{};
    std::array<bool, kButtons> up_{};
    bool back_ = false;
    std::vector<Touch> touches_;
    bool multiTouch_ = false;
    OverUiTest overUi_;
};

}  // namespace mv
