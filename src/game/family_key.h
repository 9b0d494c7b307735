// Key families: a base word followed by a number (a level, a round or a segment), as in "Record10".
// A base is its own type so that it cannot be read or written as a key without its number.
#pragma once

#include <string>
#include <string_view>

#include "game/keys.h"

namespace mv {

struct KeyFamily {
    std::string_view base;
};

// The base followed by the decimal digits of number, without separator or leading zeros ("Record10").
// The game never numbers a family below 0; a negative number would keep its minus sign.
std::string familyKey(KeyFamily family, int number);

namespace families {

// Per level and mode; the unlock bases double as the bare keys of the same spelling.
inline constexpr KeyFamily UnlockedLevel{keys::UnlockedLevel};
inline constexpr KeyFamily ColorUnlockedLevel{keys::ColorUnlockedLevel};
inline constexpr KeyFamily TimeUnlockedLevel{keys::TimeUnlockedLevel};
inline constexpr KeyFamily BestMoves{"BestMoves"};
inline constexpr KeyFamily ColorBestMoves{"ColorBestMoves"};
inline constexpr KeyFamily TimeBestMoves{"TimeBestMoves"};
inline constexpr KeyFamily CompletedLevel{"CompletedLevel"};
inline constexpr KeyFamily ColorCompletedLevel{"ColorCompletedLevel"};
inline constexpr KeyFamily TimeCompletedLevel{"TimeCompletedLevel"};
inline constexpr KeyFamily Record{"Record"};
inline constexpr KeyFamily ColorRecord{"ColorRecord"};
inline constexpr KeyFamily TimeRecord{"TimeRecord"};
inline constexpr KeyFamily OldRecord{"OldRecord"};
inline constexpr KeyFamily OldColorRecord{"OldColorRecord"};
inline constexpr KeyFamily OldTimeRecord{"OldTimeRecord"};
inline constexpr KeyFamily BrokeRecord{"BrokeRecord"};
inline constexpr KeyFamily BrokeColorRecord{"BrokeColorRecord"};
inline constexpr KeyFamily BrokeTimeRecord{"BrokeTimeRecord"};
inline constexpr KeyFamily BrokeOwnRecord{"BrokeOwnRecord"};
inline constexpr KeyFamily BrokeOwnColorRecord{"BrokeOwnColorRecord"};
inline constexpr KeyFamily BrokeOwnTimeRecord{"BrokeOwnTimeRecord"};
inline constexpr KeyFamily PScoreGenius{"PScoreGenius"};
inline constexpr KeyFamily PScoreChromatic{"PScoreChromatic"};
inline constexpr KeyFamily PScoreBlitz{"PScoreBlitz"};

// Per round of a two-player race
inline constexpr KeyFamily Player1Win{"Player1Win"};
inline constexpr KeyFamily Player2Win{"Player2Win"};

// Line-drawing puzzle: per level of its own, and per segment
inline constexpr KeyFamily LevelUnlock{"LevelUnlock"};
inline constexpr KeyFamily Line{"Line"};
inline constexpr KeyFamily CheckValue{"CheckValue"};
inline constexpr KeyFamily HintValue{"HintValue"};

}  // namespace families
}  // namespace mv
