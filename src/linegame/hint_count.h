// How many solution entries each of the line puzzle's 39 levels has.
#pragma once

#include <array>
#include <optional>

namespace mv {

inline constexpr int kLineLevelCount = 39;
// The most entries any level has: ordinals "1" to this are the only ones a level file may use.
inline constexpr int kMaxHintCount = 52;

// Index level - 1.
inline constexpr std::array<int, kLineLevelCount> HintCount = {
    4,  4,  6,  7,  7,  6,  14, 12, 12, 19,  //
    9,  14, 8,  6,  16, 24, 20, 26, 38, 36,  //
    44, 26, 33, 39, 35, 34, 42, 39, 44, 37,  //
    42, 40, 39, 26, 37, 44, 46, 45, 52,
};

// Levels 1..kLineLevelCount; none outside.
std::optional<int> hintCountOf(int level);

// The level a stored "CurrentLevel" plays: the cube game keeps its board row under the same key and a
// fresh store holds 0, so anything outside the series starts it from level 1.
int playableLevel(int storedLevel);

}  // namespace mv
