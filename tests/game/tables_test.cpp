#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "game/blue_count_table.h"
#include "game/cube_size_table.h"
#include "game/level_scene_map.h"
#include "game/world_record_table.h"

namespace mv {
namespace {

// The columns all follow from the edge n, which is currentLevel + 2: n * n tiles, 2n menu cubes,
// start tile n, goal tile n * n - n + 1 and 3n planes. For row 2 that is 4, 16, 8, 4, 13 and 12.
TEST(CubeSizeTable, RowsByCurrentLevel) {
    struct Case {
        int currentLevel, n, tiles, menuCubes, startTile, goalTile, planes;
    };
    const Case cases[] = {
        {1, 3, 9, 6, 3, 7, 9},     {2, 4, 16, 8, 4, 13, 12},  {3, 5, 25, 10, 5, 21, 15},
        {4, 6, 36, 12, 6, 31, 18}, {5, 7, 49, 14, 7, 43, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentLevel);
        const auto row = CubeSizeTable::row(c.currentLevel);
        // Stops the test on a missing row, as the lines below dereference it.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->n, c.n);
        EXPECT_EQ(row->tileCount, c.tiles);
        EXPECT_EQ(row->menuCubeCount, c.menuCubes);
        EXPECT_EQ(row->startTile, c.startTile);
        EXPECT_EQ(row->goalTile(), c.goalTile);
        EXPECT_EQ(row->planeCount(), c.planes);
    }
}

TEST(CubeSizeTable, RefusesRowsOutsideOneToFive) {
    // The line game keeps levels up to 39 in the same key.
    for (int currentLevel : {INT_MIN, -1, 0, 6, 39, INT_MAX}) EXPECT_FALSE(CubeSizeTable::row(currentLevel));
}

TEST(WorldRecordTable, SinglePlayerSeries) {
    const WorldRecordTable& table = WorldRecordTable::singlePlayer();
    // A level with a scene but no record, or the reverse, would show up here as unequal counts.
    ASSERT_EQ(table.levelCount(), LevelSceneMap.lastLevel());
    struct Case {
        int level, record, colorRecord, timeRecord, timer;
    };
    const Case cases[] = {
        {1, 10, 10, 50, 80},   {7, 14, 14, 70, 120},  {8, 14, 14, 55, 90},    {17, 20, 20, 60, 100},
        {18, 23, 20, 65, 110}, {26, 30, 23, 85, 150}, {34, 35, 32, 120, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto values = table.level(c.level);
        ASSERT_TRUE(values);
        EXPECT_EQ(values->Record, c.record);
        EXPECT_EQ(values->ColorRecord, c.colorRecord);
        EXPECT_EQ(values->TimeRecord, c.timeRecord);
        EXPECT_EQ(values->Timer, c.timer);
    }
}

// The loop ends at the first level where the two records differ, and 0 would mean they never do.
// At level 18 they are 23 and 20.
TEST(WorldRecordTable, ChromaticRecordsDepartFromLevelEighteen) {
    const WorldRecordTable& table = WorldRecordTable::singlePlayer();
    int firstDifference = 0;
    for (int level = 1; level <= table.levelCount() && firstDifference == 0; ++level)
        if (table.level(level)->ColorRecord != table.level(level)->Record) firstDifference = level;
    EXPECT_EQ(firstDifference, 18);
}

// The limit must be strictly greater than the record time, in both tables: level 1 of the
// single-player series allows 80 against a record of 50.
TEST(WorldRecordTable, BlitzLimitLeavesTheRecordReachable) {
    for (const WorldRecordTable* table : {&WorldRecordTable::singlePlayer(), &WorldRecordTable::series()})
        for (int level = 1; level <= table->levelCount(); ++level) {
            SCOPED_TRACE(level);
            EXPECT_GT(table->level(level)->Timer, table->level(level)->TimeRecord);
        }
}

TEST(WorldRecordTable, TwoPlayerSeries) {
    const WorldRecordTable& table = WorldRecordTable::series();
    ASSERT_EQ(table.levelCount(), SeriesSceneMap.lastLevel());
    // The race reads level 1 only.
    const auto race = table.level(1);
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Record, 10);
    EXPECT_EQ(race->ColorRecord, 7);
    EXPECT_EQ(race->TimeRecord, 30);
    EXPECT_EQ(race->Timer, 60);
    // Level 7 counts down from 70 s and hints the gem at 28 moves.
    EXPECT_EQ(table.level(7)->Timer, 70);
    // The hint comes at twice the record, which makes the record of level 7 equal to 14.
    EXPECT_EQ(2 * table.level(7)->Record, 28);
    EXPECT_EQ(table.level(24)->ColorRecord, 32);
    // In this series the limit is exactly double the record time, as with 60 and 30 at level 1.
    // The single-player table is looser and has no such rule: there level 1 has 80 and 50.
    for (int level = 1; level <= table.levelCount(); ++level)
        EXPECT_EQ(table.level(level)->Timer, 2 * table.level(level)->TimeRecord) << level;
}

// The bound belongs to the table, not to level numbers as such: 25 is refused by the series and
// found in the single-player table.
TEST(WorldRecordTable, RefusesLevelsOutsideTheSeries) {
    for (int level : {INT_MIN, 0, 35, INT_MAX}) EXPECT_FALSE(WorldRecordTable::singlePlayer().level(level));
    for (int level : {0, 25}) EXPECT_FALSE(WorldRecordTable::series().level(level));
    EXPECT_TRUE(WorldRecordTable::singlePlayer().level(25));
}

// Counts the outer cubes as the whole minus the hidden core of edge n - 2: for n = 3 that is 27 -
// 1 = 26. It holds from n = 2 up; at n = 1 the core would come out negative.
int surfaceCubes(int n) {
    return n * n * n - (n - 2) * (n - 2) * (n - 2);
}

TEST(BlueCountTable, ScenesCoverTheSeriesInOrder) {
    const auto tables = BlueCountTable::singlePlayer();
    ASSERT_EQ(tables.size(), 4u);
    // The first level the next table has to start with. It goes 1, 8, 17, 26 and ends at 35, so a
    // gap or an overlap between scenes shows as a wrong firstLevel.
    int nextLevel = 1;
    for (const BlueCountTable& table : tables) {
        SCOPED_TRACE(table.scene);
        EXPECT_EQ(table.firstLevel, nextLevel);
        nextLevel += table.levelCount;
        // The table a scene reads must be the one of the scene its levels load.
        for (int level = table.firstLevel; level < nextLevel; ++level)
            EXPECT_EQ(LevelSceneMap.enter(level)->scene, table.scene) << level;
        // Addresses are compared, so forScene has to point into the same tables that singlePlayer
        // lists; an equal copy would fail.
        EXPECT_EQ(BlueCountTable::forScene(table.scene), &table);
    }
    EXPECT_EQ(nextLevel - 1, LevelSceneMap.lastLevel());
}

// Every outer cube belongs to one group, so the members must add up to the surface. For Level1 the
// groups give 7 + 5 + 12 + 2 = 26, the surface of an edge of 3; for Level2 they give 56, which is
// 64 - 8.
TEST(BlueCountTable, GroupsFillTheCubeSurface) {
    for (const BlueCountTable& table : BlueCountTable::singlePlayer()) {
        SCOPED_TRACE(table.scene);
        const int row = LevelSceneMap.enter(table.firstLevel)->currentLevel;
        int members = 0;
        for (const CubeGroup& group : table.groups) members += group.memberCount;
        EXPECT_EQ(members, surfaceCubes(CubeSizeTable::row(row)->n));
    }
}

TEST(BlueCountTable, TheRaceDrawsSevenToOneBlueCubesFromItsFirstThreeGroups) {
    const BlueCountTable& race = BlueCountTable::race();
    int members = 0;
    for (const CubeGroup& group : race.groups) members += group.memberCount;
    EXPECT_EQ(members, surfaceCubes(3));
    const int totals[] = {7, 6, 5, 4, 3, 1};
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(race.totalBlueCount(level), totals[level - 1]) << level;
    EXPECT_EQ(race.totalBlueCount(7), std::nullopt);
    EXPECT_EQ(race.blueCount("Rest", 1), 0);
    // Scenes of the single-player series never read it.
    EXPECT_EQ(BlueCountTable::forScene(race.scene), nullptr);
}

TEST(BlueCountTable, TheHotSeatDrawsThirteenBlueCubesFromNinetyEightSurfaceCubes) {
    const BlueCountTable& hotSeat = BlueCountTable::hotSeat();
    const int members[] = {8, 45, 36, 9};
    int total = 0;
    for (size_t g = 0; g < hotSeat.groups.size(); ++g) {
        EXPECT_EQ(hotSeat.groups[g].memberCount, members[g]) << hotSeat.groups[g].tag;
        total += hotSeat.groups[g].memberCount;
    }
    EXPECT_EQ(total, surfaceCubes(5));
    EXPECT_EQ(hotSeat.blueCount("Corner", hotSeat.firstLevel), 6);
    EXPECT_EQ(hotSeat.blueCount("Center", hotSeat.firstLevel), 3);
    EXPECT_EQ(hotSeat.blueCount("Edge", hotSeat.firstLevel), 4);
    EXPECT_EQ(hotSeat.totalBlueCount(hotSeat.firstLevel), 13);
    EXPECT_EQ(BlueCountTable::forScene(hotSeat.scene), nullptr);
}

TEST(BlueCountTable, TheSeriesDrawsOnTheGroupsOfLevel2ForItsLevelsSevenToTwelve) {
    const BlueCountTable& series = BlueCountTable::series();
    const BlueCountTable& level2 = *BlueCountTable::forScene("Level2");
    ASSERT_EQ(series.groups.size(), level2.groups.size());
    for (size_t g = 0; g < series.groups.size(); ++g) {
        EXPECT_EQ(series.groups[g].tag, level2.groups[g].tag);
        EXPECT_EQ(series.groups[g].memberCount, level2.groups[g].memberCount);
        EXPECT_EQ(series.groups[g].drawableCount, level2.groups[g].drawableCount);
    }
    struct Case {
        int levels;
        std::optional<int> corner, center, edge;
    };
    const Case cases[] = {{6, {}, {}, {}}, {7, 4, 4, 4},  {8, 3, 3, 4},  {9, 2, 2, 2},
                          {10, 2, 1, 2},   {11, 1, 2, 2}, {12, 0, 2, 2}, {13, {}, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        EXPECT_EQ(series.blueCount("Corner", c.levels), c.corner);
        EXPECT_EQ(series.blueCount("Center", c.levels), c.center);
        EXPECT_EQ(series.blueCount("Edge", c.levels), c.edge);
    }
    EXPECT_EQ(series.blueCount("Rest", 7), 0);
    // The single-player scene keeps its own counts.
    EXPECT_EQ(BlueCountTable::forScene("Level2"), &level2);
    EXPECT_NE(&level2, &series);
}

TEST(BlueCountTable, EveryDrawEnds) {
    // A draw of distinct members loops forever when it asks for more than it may pick from.
    std::vector<BlueCountTable> tables(BlueCountTable::singlePlayer().begin(),
                                       BlueCountTable::singlePlayer().end());
    tables.push_back(BlueCountTable::race());
    tables.push_back(BlueCountTable::hotSeat());
    tables.push_back(BlueCountTable::series());
    for (const BlueCountTable& table : tables)
        for (const CubeGroup& group : table.groups) {
            SCOPED_TRACE(testing::Message() << table.scene << ' ' << group.tag);
            EXPECT_LE(group.drawableCount, group.memberCount);
            if (group.drawableCount == 0) {
                EXPECT_TRUE(group.blueCounts.empty());
                continue;
            }
            ASSERT_EQ(static_cast<int>(group.blueCounts.size()), table.levelCount);
            for (int count : group.blueCounts) {
                EXPECT_GE(count, 0);
                EXPECT_LE(count, group.drawableCount);
            }
        }
}

// The order of the groups is part of what is checked, since they are compared by index. The Rest
// group of Level3 is the one Rest with a draw range, 5 of its 9 members.
TEST(BlueCountTable, GroupsInSearchOrderWithTheirDrawRanges) {
    struct Group {
        std::string_view tag;
        int members, drawable;
    };
    struct Case {
        std::string_view scene;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {"Level1", {{"Corner", 7, 4}, {"Center", 5, 5}, {"Edge", 12, 12}, {"Rest", 2, 0}}},
        {"Level2", {{"Corner", 7, 7}, {"Center", 20, 20}, {"Edge", 24, 24}, {"Rest", 5, 0}}},
        {"Level3",
         {{"Corner", 8, 8},
          {"Center", 12, 12},
          {"Edge", 24, 24},
          {"Inner", 40, 40},
          {"Rest", 9, 5},
          {"Center2", 5, 0}}},
        {"Level4",
         {{"Corner", 7, 7},
          {"Center", 10, 10},
          {"Edge", 24, 24},
          {"Inner", 30, 30},
          {"Center2", 10, 10},
          {"Edge2", 24, 24},
          {"Inner2", 30, 30},
          {"Rest", 17, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const BlueCountTable* table = BlueCountTable::forScene(c.scene);
        ASSERT_NE(table, nullptr);
        // Both lists are indexed together below, so unequal lengths must end the test first.
        ASSERT_EQ(table->groups.size(), c.groups.size());
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            EXPECT_EQ(table->groups[i].tag, c.groups[i].tag) << i;
            EXPECT_EQ(table->groups[i].memberCount, c.groups[i].members) << i;
            EXPECT_EQ(table->groups[i].drawableCount, c.groups[i].drawable) << i;
        }
    }
}

TEST(BlueCountTable, BlueCubesPerLevel) {
    // One total per level, 7 for the first scene and 9 for each of the others, 34 in all. Level 8
    // is the first of the second row, so it is read at index 7 and gives 12.
    const int totals[] = {7,  6,  5,  4,  2, 2, 1,         // "Level1"
                          12, 10, 6,  5,  5, 5, 5, 4, 3,   // "Level2"
                          13, 12, 9,  9,  6, 5, 6, 6, 6,   // "Level3"
                          19, 18, 16, 12, 7, 5, 9, 8, 8};  // "Level4"
    for (int level = 1; level <= 34; ++level) {
        const BlueCountTable* table = BlueCountTable::forScene(LevelSceneMap.enter(level)->scene);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->totalBlueCount(level), totals[level - 1]) << level;
    }
}

// Zero and no value differ: a group of the scene that is not drawn from gives 0, while an unknown
// group or a level of another scene gives nullopt. Levels are numbered through the whole series,
// so level 13 is the sixth of Level2, which starts at 8.
TEST(BlueCountTable, CountOfOneGroup) {
    struct Case {
        std::string_view scene, tag;
        int levels;
        std::optional<int> count;
    };
    const Case cases[] = {
        {"Level1", "Edge", 7, 1},  // the only blue cube of level 7
        {"Level1", "Corner", 7, 0},
        {"Level1", "Center", 7, 0},
        {"Level1", "Corner", 1, 3},
        {"Level1", "Rest", 1, 0},              // never drawn from
        {"Level1", "Inner", 1, std::nullopt},  // not a group of this scene
        {"Level1", "Edge", 0, std::nullopt},
        {"Level1", "Edge", 8, std::nullopt},
        {"Level2", "Center", 13, 3},
        {"Level2", "Edge", 7, std::nullopt},
        {"Level3", "Rest", 17, 1},  // drawn from here, unlike the other scenes
        {"Level3", "Center2", 17, 0},
        {"Level3", "Inner", 25, 3},
        {"Level4", "Inner2", 31, 0},
        {"Level4", "Center2", 34, 2},
        {"Level4", "Corner", 35, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << ' ' << c.tag << ' ' << c.levels);
        EXPECT_EQ(BlueCountTable::forScene(c.scene)->blueCount(c.tag, c.levels), c.count);
    }
}

// Names must match whole and in case: "Level1_1" is not taken for Level1 by its beginning, nor is
// "level1". Callers get a null pointer for other scenes and have to test for it.
TEST(BlueCountTable, OnlyTheSinglePlayerScenesHaveOne) {
    for (std::string_view scene : {"Multiplayer", "Hotseat", "Level1_1", "Menu", "level1", ""})
        EXPECT_EQ(BlueCountTable::forScene(scene), nullptr) << scene;
}

}  // namespace
}  // namespace mv
