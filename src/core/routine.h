// Timed routines: C++20 coroutines that wait on the game clock and resume in the frame.
//
//   Routine StopRotation() { co_await wait(0.5f); ... }
//   startRoutine(StopRotation());
//
// A routine runs at once up to its first wait. It ends when the object it belongs to is deactivated or
// destroyed, when the component that started it is destroyed, or when its scene unloads.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace mv {

class RoutineScheduler;

enum class WaitClock { scaled, real, frame, physicsStep };

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        void* entry = nullptr;  // the scheduler's record of this routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitAwaiter {
    WaitClock clock;
    double amount;  // seconds, or frames for WaitClock::frame

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time; 0 means the next frame. At time scale 0 it does not end.
inline WaitAwaiter wait(float seconds) { return {WaitClock::scaled, seconds}; }
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter wait_real(float seconds) { return {WaitClock::real, seconds}; }
inline WaitAwaiter next_frame() { return {WaitClock::frame, 1}; }
// Waits until a physics step has run since the wait began, so the trigger contacts of colliders added
// now have been reported. Like scaled time it stands still at time scale 0.
inline WaitAwaiter next_physics_step() { return {WaitClock::physicsStep, 1}; }

}  // namespace mv
