#include "game/mode_keys.h"

#include "core/preference_store.h"
#include "game/world_record_table.h"

namespace mv {
namespace {

// Values are matched to ModeKeys fields by position. Neighbouring fields share a type, so two
// swapped entries would still compile and mix up stored results.
const ModeKeys kGenius{keys::UnlockedLevel,      keys::isChromaticUnlocked, families::UnlockedLevel,
                       families::CompletedLevel, families::BestMoves,       families::Record,
                       families::OldRecord,      families::BrokeRecord,     families::BrokeOwnRecord,
                       families::PScoreGenius,   keys::RecordCounter,       ""};
const ModeKeys kChromatic{
    keys::ColorUnlockedLevel,      keys::isBlitzUnlocked,      families::ColorUnlockedLevel,
    families::ColorCompletedLevel, families::ColorBestMoves,   families::ColorRecord,
    families::OldColorRecord,      families::BrokeColorRecord, families::BrokeOwnColorRecord,
    families::PScoreChromatic,     keys::ColorCounter,         ""};
const ModeKeys kBlitz{keys::TimeUnlockedLevel,      keys::isHotseatUnlocked,   families::TimeUnlockedLevel,
                      families::TimeCompletedLevel, families::TimeBestMoves,   families::TimeRecord,
                      families::OldTimeRecord,      families::BrokeTimeRecord, families::BrokeOwnTimeRecord,
                      families::PScoreBlitz,        keys::TimeCounter,         " s"};

}  // namespace

const ModeKeys& modeKeys(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Chromatic:
            return kChromatic;
        case PuzzleMode::Blitz:
            return kBlitz;
        case PuzzleMode::Genius:
            break;
    }
    // Reached for Genius and for a value outside the enumerators, so a reference is returned in
    // either case.
    return kGenius;
}

int recordOrBuiltIn(const PreferenceStore& prefs, PuzzleMode mode, int level,
                    const WorldRecordTable& builtIns) {
    const int stored = prefs.getInt(familyKey(modeKeys(mode).record, level));
    if (stored > 0) return stored;
    const LevelRecord builtIn = builtIns.level(level).value_or(LevelRecord{});
    switch (mode) {
        case PuzzleMode::Chromatic:
            return builtIn.ColorRecord;
        case PuzzleMode::Blitz:
            return builtIn.TimeRecord;
        case PuzzleMode::Genius:
            break;
    }
    return builtIn.Record;
}

}  // namespace mv
