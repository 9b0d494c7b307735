// The clocks of a flat board: the cage that shows up at random and blocks taps, and the hold that opens the
// obstacle popup. All run on scaled time, so they stand still while the popup holds the game.
#pragma once

namespace mv {

class Random;

inline constexpr float kCageWaitMin = 15.0f;  // scaled seconds between cage turns
inline constexpr float kCageWaitMax = 30.0f;
inline constexpr float kCageShown = 10.0f;  // how long a cage blocks taps
inline constexpr float kHoldTime = 2.0f;    // holding an obstacle this long opens the popup

inline constexpr float kTeleportHide = 1.0f;  // caught to hidden
inline constexpr float kTeleportMove = 0.5f;  // hidden to shown on the drawn tile
inline constexpr float kTapMarkLife = 0.5f;
inline constexpr float kFootstepsTail = 0.2f;  // footsteps go on this long after an arrival

float drawCageWait(Random& random);

struct CageCountdown {
    float left = kCageShown;
    bool ends = false;  // this frame hides the cage
};
CageCountdown countDownCage(float left, float frameTime);

struct HoldCountdown {
    float left = kHoldTime;
    bool opensPopup = false;  // this frame opens the popup; the hold starts again from kHoldTime
};
HoldCountdown countDownHold(float left, float frameTime);

}  // namespace mv
