// The result keys of each puzzle mode: most put "Color" or "Time" into the Genius key's name.
#pragma once

#include <string_view>

#include "game/family_key.h"
#include "game/puzzle_mode.h"
#include "game/world_record_table.h"

namespace mv {

class PreferenceStore;

struct ModeKeys {
    std::string_view unlocked;    // the bare unlock key: the level after the last one won
    std::string_view nextMode;    // opened once the bare key is above 10
    KeyFamily unlockedLevel;      // + (L + 1)
    KeyFamily completedLevel;     // + L
    KeyFamily bestMoves;          // + L
    KeyFamily record;             // + L: the stored record
    KeyFamily oldRecord;          // + L: the value that was beaten
    KeyFamily brokeRecord;        // + L: the result that beat it
    KeyFamily brokeOwnRecord;     // + L: the stored record was beaten
    KeyFamily score;              // + L
    std::string_view counter;     // records of this mode that beat the built-in value
    std::string_view resultUnit;  // after every number shown
};

const ModeKeys& modeKeys(PuzzleMode mode);

// The record a level shows in a mode: the player's stored one when there is one, else the built-in value of
// the series the level belongs to.
int recordOrBuiltIn(const PreferenceStore& prefs, PuzzleMode mode, int level,
                    const WorldRecordTable& builtIns = WorldRecordTable::singlePlayer());

}  // namespace mv
