// The result rules of a won level, without an engine: which of the four result cases a single-player win
// is, what it adds to the level's score, how the unlock chain moves, which achievement a count earns, and
// who wins a two-player race.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mv {

// The bare unlock key after a win of level `won`: the level after it, also when that is lower than before,
// until the key holds the series' last level or more.
int unlockAfterWin(int bareKey, int won);
// The next mode opens once the bare key is above 10.
bool opensNextMode(int bareKey);

// The best result after a win with `value`; below 1 the best counts as never set.
int bestAfter(int best, int value);

enum class ResultCase {
    builtInBeaten,   // no stored record yet, and the built-in value beaten
    completed,       // no stored record yet, built-in value not beaten
    ownBeaten,       // the stored record beaten
    completedAgain,  // the stored record not beaten
};

// `stored` below 1 means no stored record; every comparison is strict.
ResultCase resultCase(int stored, int value, int builtIn);
bool showsRecordPanel(ResultCase c);

// Per-level score: 15 for a completion, 30 more for beating the built-in value, 5 more for one's own record.
inline constexpr int gameScore = 15;
inline constexpr int recordBreakScore = 30;
inline constexpr int ownBreakScore = 5;
int scoreAfter(ResultCase c, int score);

// Genius record counts 1, 2, 3, 5 and 24 earn an achievement each.
std::optional<std::string_view> recordCountAchievement(int recordCount);
// Genius wins of levels 1, 10, 20 and 24.
std::optional<std::string_view> levelAchievement(int level);
// Genius wins in a row without a gem ever spent: 2, 3 and 5.
std::optional<std::string_view> streakAchievement(int streak);

// A race is three rounds; the round keys of later rounds are written but never counted.
inline constexpr int kRaceRounds = 3;
enum class RacePlayer { one, two };
// The round keys "Player1Win" + r and "Player2Win" + r of rounds 1..3; above 0 the round was won.
using RoundFlags = std::array<int, kRaceRounds>;

// The round that brings the rounds played to this number is the race's last: its winner is shown at once,
// earlier rounds reload the scene for the next.
bool raceOver(int roundsPlayed);
// Player 1 wins the race with more rounds won than player 2; a tie names player 2.
RacePlayer raceWinner(const RoundFlags& player1, const RoundFlags& player2);

}  // namespace mv
