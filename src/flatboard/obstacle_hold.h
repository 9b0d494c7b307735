// Holding an obstacle under the pointer: after kHoldTime of scaled time the obstacle popup opens, and the
// popup holds the game (time scale 0) until it is answered. The flat boards and their tutorial share it;
// each decides when a hold counts and whether a lift ends it.
#pragma once

#include <optional>

#include "core/handle.h"
#include "core/math.h"
#include "flatboard/flat_board_timing.h"

namespace mv {

class Input;
class Object;
class World;

// Where the pointer, or else the first finger, is held down this frame.
std::optional<Vec2> heldPoint(const Input& input);
// The pointer, or else the first finger, lifted this frame.
bool liftedNow(const Input& input);

class ObstacleHold {
public:
    // A ray from the held point through the main camera: an obstacle under it is held (sliding on to another
    // obstacle keeps the count going); anything else, or nothing, ends the hold. Nothing held: no change.
    void aim(World& world);
    // Counts a frame of a hold down; true in the frame the hold is long enough, which starts it over.
    bool countDown(float frameTime);
    // No obstacle is held and the count starts over.
    void clear();

    bool isTapped() const { return isTapped_; }
    float timer() const { return timer_; }
    // The obstacle held last; it stays after the hold ends, for the popup's answer.
    Handle<Object> obstacle() const { return obstacle_; }

private:
    float timer_ = kHoldTime;
    bool isTapped_ = false;
    Handle<Object> obstacle_;
};

}  // namespace mv
