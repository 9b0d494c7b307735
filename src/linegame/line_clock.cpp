#include "linegame/line_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mv {

ClockReading readClock(float secondsLeft) {
    // Far past the end the count stays in range: nothing shows it then but the game-over display.
    if (std::isnan(secondsLeft)) return {};
    const int s = static_cast<int>(std::trunc(std::clamp(secondsLeft, -1e9f, 1e9f)));
    return {(s / 60) % 60, s % 60};
}

std::string twoDigits(int value) {
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace mv
