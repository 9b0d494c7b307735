/*
 * Works out what a won level changes as pure functions: each takes stored numbers and returns the
 * new one, so reading and writing the storage is left to the caller. The case from resultCase
 * feeds both showsRecordPanel and scoreAfter, so it must be taken from the record as it stood
 * before the win.
 */
#include "board/level_result.h"

#include <algorithm>

#include "core/saturating.h"
#include "game/keys.h"
#include "game/level_scene_map.h"

namespace mv {

int unlockAfterWin(int bareKey, int won) {
    return bareKey < LevelSceneMap.lastLevel() ? saturatingAdd(won, 1) : bareKey;
}

bool opensNextMode(int bareKey) {
    return bareKey > 10;
}

int bestAfter(int best, int value) {
    return best < 1 || value < best ? value : best;
}

// Once a record is stored the built-in value no longer counts: stored 30, value 25 and built-in 20
// give ownBeaten.
ResultCase resultCase(int stored, int value, int builtIn) {
    if (stored < 1) return value < builtIn ? ResultCase::builtInBeaten : ResultCase::completed;
    return value < stored ? ResultCase::ownBeaten : ResultCase::completedAgain;
}

bool showsRecordPanel(ResultCase c) {
    return c == ResultCase::builtInBeaten || c == ResultCase::ownBeaten;
}

int scoreAfter(ResultCase c, int score) {
    switch (c) {
        case ResultCase::builtInBeaten:
            // Up to 14 the completion is not yet counted, so both parts are added and 0 becomes
            // 45; a score of 15 also reaches 45 by the next line.
            if (score <= 14) return score + gameScore + recordBreakScore;
            if (score <= 45) return score + recordBreakScore;
            return score;
        case ResultCase::ownBeaten:
            // Adding 5 leaves this band, so 45 becomes 50 and the next own record adds nothing.
            return score >= 45 && score <= 49 ? score + ownBreakScore : score;
        case ResultCase::completed:
        case ResultCase::completedAgain:
            return score <= 14 ? score + gameScore : score;
    }
    return score;
}

// Matches exact counts, so a count that jumps from 3 to 6 misses the step at 5.
std::optional<std::string_view> recordCountAchievement(int recordCount) {
    switch (recordCount) {
        case 1:
            return keys::Ach4;
        case 2:
            return keys::Ach8;
        case 3:
            return keys::Ach9;
        case 5:
            return keys::Ach10;
        case 24:
            return keys::Ach16;
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> levelAchievement(int level) {
    switch (level) {
        case 1:
            return keys::Ach1;
        case 10:
            return keys::Ach13;
        case 20:
            return keys::Ach14;
        case 24:
            return keys::Ach15;
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> streakAchievement(int streak) {
    switch (streak) {
        case 2:
            return keys::Ach2;
        case 3:
            return keys::Ach11;
        case 5:
            return keys::Ach12;
        default:
            return std::nullopt;
    }
}

bool raceOver(int roundsPlayed) {
    return roundsPlayed >= kRaceRounds;
}

RacePlayer raceWinner(const RoundFlags& player1, const RoundFlags& player2) {
    const auto won = [](const RoundFlags& rounds) {
        // Counts rounds, not flag values: flags 3, 0, 0 are one win.
        return std::count_if(rounds.begin(), rounds.end(), [](int flag) { return flag > 0; });
    };
    return won(player1) > won(player2) ? RacePlayer::one : RacePlayer::two;
}

}  // namespace mv
