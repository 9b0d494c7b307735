// The line puzzle's 300 s clock as the player reads it.
#pragma once

#include <string>

namespace mv {

inline constexpr float kLineLevelSeconds = 300.0f;

struct ClockReading {
    int minutes = 0;
    int seconds = 0;

    // Both parts at zero or below: the level's time is up.
    bool timedOut() const { return minutes <= 0 && seconds <= 0; }
};

// Seconds left truncated toward zero, split into minutes (mod 60) and seconds.
ClockReading readClock(float secondsLeft);

// At least two digits with a leading zero ("04", "59", "-05" once past the end).
std::string twoDigits(int value);

}  // namespace mv
