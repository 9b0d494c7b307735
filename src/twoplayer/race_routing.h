// Which player of the split-screen race a touch belongs to: the screen is cut at half its width in whole
// pixels. The boards and the characters take no touch on the line itself.
#pragma once

#include <optional>

#include "board/level_result.h"

namespace mv {

// Right of the line player 2, left of it player 1, on it nobody.
std::optional<RacePlayer> boardPlayerAt(float x, int screenWidth);

}  // namespace mv
