#include "twoplayer/race_routing.h"

namespace mv {

namespace {

// The half is a whole pixel (1081 gives 540); the touch keeps its fraction.
float halfOf(int screenWidth) {
    return static_cast<float>(screenWidth / 2);
}

}  // namespace

std::optional<RacePlayer> boardPlayerAt(float x, int screenWidth) {
    if (x > halfOf(screenWidth)) return RacePlayer::two;
    if (x < halfOf(screenWidth)) return RacePlayer::one;
    return std::nullopt;
}

RacePlayer cameraPlayerAt(float x, int screenWidth) {
    return x > halfOf(screenWidth) ? RacePlayer::two : RacePlayer::one;
}

}  // namespace mv
