// Which player of the split-screen race a touch belongs to: the screen is cut at half its width in whole
// pixels.
#pragma once

#include <optional>

#include "board/level_result.h"

namespace mv {

// Boards and characters: right of the line player 2, left of it player 1, on it nobody.
std::optional<RacePlayer> boardPlayerAt(float x, int screenWidth);
// The orbit cameras: the line itself belongs to player 1's.
RacePlayer cameraPlayerAt(float x, int screenWidth);

}  // namespace mv
