#include "twoplayer/race_routing.h"

namespace mv {

std::optional<RacePlayer> boardPlayerAt(float x, int screenWidth) {
    // The half is a whole pixel (1081 gives 540); the touch keeps its fraction.
    const float half = static_cast<float>(screenWidth / 2);
    if (x > half) return RacePlayer::two;
    if (x < half) return RacePlayer::one;
    return std::nullopt;
}

}  // namespace mv
