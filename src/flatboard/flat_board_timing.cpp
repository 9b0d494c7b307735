#include "flatboard/flat_board_timing.h"

#include "core/random.h"

namespace mv {

float drawCageWait(Random& random) {
    return random.range(kCageWaitMin, kCageWaitMax);
}

CageCountdown countDownCage(float left, float frameTime) {
    left -= frameTime;
    return {left, left <= 0.0f};
}

HoldCountdown countDownHold(float left, float frameTime) {
    left -= frameTime;
    if (left <= 0.0f) return {kHoldTime, true};
    return {left, false};
}

}  // namespace mv
