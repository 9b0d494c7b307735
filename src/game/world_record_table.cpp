/*
 * Holds two constant tables of reference values and serves single rows by level number. Rows run
 * in level order straight through the scenes, so a scene's first level follows the last one of the
 * scene before. Lookups hand out copies, so callers cannot alter a table.
 */
#include "game/world_record_table.h"

#include <array>

namespace mv {
namespace {

// Record, ColorRecord, TimeRecord, Timer
constexpr std::array<LevelRecord, 34> kSinglePlayer = {{
    {10, 10, 50, 80},   {13, 13, 55, 90},   {13, 13, 60, 100},  {14, 14, 65, 110},  {13, 13, 65, 110},
    {13, 13, 70, 120},  {14, 14, 70, 120},  // "Level1"
    {14, 14, 55, 90},   {17, 17, 60, 100},  {17, 17, 65, 100},  {21, 21, 65, 110},  {19, 19, 65, 110},
    {22, 22, 65, 110},  {23, 23, 70, 120},  {24, 24, 70, 120},  {25, 25, 70, 120},  // "Level2"
    {20, 20, 60, 100},  {23, 20, 65, 110},  {28, 25, 70, 120},  {28, 25, 70, 120},  {28, 25, 75, 120},
    {30, 25, 75, 130},  {33, 27, 80, 130},  {33, 27, 80, 140},  {33, 27, 80, 140},  // "Level3"
    {30, 23, 85, 150},  {30, 25, 90, 160},  {30, 25, 100, 180}, {30, 25, 110, 200}, {30, 25, 110, 200},
    {32, 30, 115, 210}, {32, 32, 115, 210}, {35, 32, 120, 220}, {35, 32, 120, 220},  // "Level4"
}};

// Same columns as above, six rows to a scene: level 13 is the first of "Level3", {20, 17, 40, 80}.
// In this table Timer is twice TimeRecord in every row.
constexpr std::array<LevelRecord, 24> kSeries = {{
    {10, 7, 30, 60},   {13, 7, 35, 70},   {13, 8, 40, 80},
    {14, 8, 45, 90},   {13, 8, 50, 100},  {14, 8, 30, 60},  // "Level1"
    {14, 15, 35, 70},  {17, 15, 40, 80},  {17, 15, 45, 90},
    {21, 15, 50, 100}, {19, 15, 30, 60},  {23, 15, 35, 70},  // "Level2"
    {20, 17, 40, 80},  {19, 17, 45, 90},  {28, 18, 50, 100},
    {22, 18, 50, 100}, {18, 19, 55, 110}, {25, 19, 60, 120},  // "Level3"
    {23, 22, 65, 130}, {25, 23, 70, 140}, {25, 22, 80, 160},
    {25, 25, 90, 180}, {25, 28, 95, 190}, {25, 32, 100, 200},  // "Level4"
}};

// The tables are views that own nothing; the arrays they point into last as long as the program.
constexpr WorldRecordTable kSinglePlayerTable{kSinglePlayer};
constexpr WorldRecordTable kSeriesTable{kSeries};

}  // namespace

const WorldRecordTable& WorldRecordTable::singlePlayer() {
    return kSinglePlayerTable;
}

const WorldRecordTable& WorldRecordTable::series() {
    return kSeriesTable;
}

std::optional<LevelRecord> WorldRecordTable::level(int level) const {
    // The range is checked before the index is formed, since level 0 would wrap to a huge unsigned
    // index. In the single-player table level 8 reads index 7, the first "Level2" row, {14, 14,
    // 55, 90}.
    if (level < 1 || level > levelCount()) return std::nullopt;
    return levels_[static_cast<std::size_t>(level - 1)];
}

}  // namespace mv
