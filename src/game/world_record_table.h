// Built-in reference values per level: the world record shown until the player beats it, and the Blitz
// limit. The single-player series and the two-player series each have their own instance.
#pragma once

#include <optional>
#include <span>

namespace mv {

struct LevelRecord {
    int Record = 0;       // moves, Genius
    int ColorRecord = 0;  // moves, Chromatic
    int TimeRecord = 0;   // seconds, Blitz
    int Timer = 0;        // the Blitz limit, seconds
};

class WorldRecordTable {
public:
    static const WorldRecordTable& singlePlayer();  // levels 1..34
    static const WorldRecordTable& series();        // the two-player series, levels 1..24

    constexpr explicit WorldRecordTable(std::span<const LevelRecord> levels) : levels_(levels) {}

    int levelCount() const { return static_cast<int>(levels_.size()); }
    // Levels count from 1 ("Levels", not the row within a scene); none outside the series.
    std::optional<LevelRecord> level(int level) const;

private:
    std::span<const LevelRecord> levels_;
};

}  // namespace mv
