#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

#include "game/level_scene_map.h"

namespace mv {

// The test library finds PrintTo by argument-dependent lookup in the namespace of the printed
// type. That is why it stands in mv itself; inside the unnamed namespace below it would not be
// found.
static void PrintTo(const SceneLoad& load, std::ostream* os) {
    *os << load.scene << " row " << load.currentLevel;
}

// The end carries no data, so the parameter stays unnamed and the fixed words are enough to tell
// it from a scene in a failure message.
static void PrintTo(const SeriesEnd&, std::ostream* os) {
    *os << "series end";
}

namespace {

using Lookup = std::optional<SceneLoad> (CubeSeriesMap::*)(int) const;

constexpr SceneLoad kLevel1{"Level1", 1};
constexpr SceneLoad kLevel2{"Level2", 2};
constexpr SceneLoad kLevel3{"Level3", 3};
constexpr SceneLoad kLevel4{"Level4", 4};

TEST(LevelSceneMap, EnterAndRestartAtEveryBoundary) {
    struct Case {
        const CubeSeriesMap* map;
        Lookup form;
        const char* name;
        int level;
        std::optional<SceneLoad> load;
    };
    const Lookup enter = &CubeSeriesMap::enter;
    const Lookup restart = &CubeSeriesMap::restart;
    const CubeSeriesMap* single = &LevelSceneMap;
    const CubeSeriesMap* series = &SeriesSceneMap;
    const CubeSeriesMap* played = &PlayedSeriesMap;
    const Case cases[] = {
        {single, enter, "enter", INT_MIN, kLevel1},
        {single, enter, "enter", 0, kLevel1},
        {single, enter, "enter", 1, kLevel1},
        {single, enter, "enter", 7, kLevel1},
        {single, enter, "enter", 8, kLevel2},
        {single, enter, "enter", 16, kLevel2},
        {single, enter, "enter", 17, kLevel3},
        {single, enter, "enter", 25, kLevel3},
        {single, enter, "enter", 26, kLevel4},
        {single, enter, "enter", 34, kLevel4},
        {single, enter, "enter", 35, std::nullopt},
        {single, enter, "enter", INT_MAX, std::nullopt},
        {single, restart, "restart", -3, kLevel1},
        {single, restart, "restart", 7, kLevel1},
        {single, restart, "restart", 8, kLevel2},
        {single, restart, "restart", 16, kLevel2},
        {single, restart, "restart", 17, kLevel3},
        {single, restart, "restart", 25, kLevel3},
        {single, restart, "restart", 26, kLevel4},
        {single, restart, "restart", 34, kLevel4},
        {single, restart, "restart", 35, std::nullopt},
        {series, restart, "series restart", 0, kLevel1},
        {series, restart, "series restart", 1, kLevel1},  // the race restarts on "Level1"
        {series, restart, "series restart", 6, kLevel1},
        {series, restart, "series restart", 7, kLevel2},
        {series, restart, "series restart", 12, kLevel2},
        {series, restart, "series restart", 13, kLevel3},
        {series, restart, "series restart", 18, kLevel3},
        {series, restart, "series restart", 19, kLevel4},
        {series, restart, "series restart", 24, kLevel4},
        {series, restart, "series restart", 25, std::nullopt},
        // Two players play levels 1-12; a number past them loads nothing.
        {played, restart, "played restart", 1, kLevel1},
        {played, restart, "played restart", 6, kLevel1},
        {played, restart, "played restart", 7, kLevel2},
        {played, restart, "played restart", 12, kLevel2},
        {played, restart, "played restart", 13, std::nullopt},
        {played, restart, "played restart", 24, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.level);
        EXPECT_EQ((c.map->*c.form)(c.level), c.load);
    }
}

TEST(LevelSceneMap, NextLoadsTheSceneOfTheFollowingLevel) {
    struct Case {
        const CubeSeriesMap* map;
        const char* name;
        int current;
        NextScene next;
    };
    const CubeSeriesMap* single = &LevelSceneMap;
    const CubeSeriesMap* series = &SeriesSceneMap;
    const CubeSeriesMap* played = &PlayedSeriesMap;
    const Case cases[] = {
        {single, "next", INT_MIN, kLevel1},
        {single, "next", 0, kLevel1},
        {single, "next", 6, kLevel1},
        {single, "next", 7, kLevel2},
        {single, "next", 15, kLevel2},
        {single, "next", 16, kLevel3},
        {single, "next", 24, kLevel3},
        {single, "next", 25, kLevel4},
        {single, "next", 33, kLevel4},
        {single, "next", 34, SeriesEnd{}},
        {single, "next", 35, SeriesEnd{}},
        {single, "next", INT_MAX, SeriesEnd{}},
        {series, "series next", 0, kLevel1},
        {series, "series next", 1, kLevel1},
        {series, "series next", 5, kLevel1},
        {series, "series next", 6, kLevel2},
        {series, "series next", 9, kLevel2},
        {series, "series next", 11, kLevel2},
        {series, "series next", 12, kLevel3},
        {series, "series next", 17, kLevel3},
        {series, "series next", 18, kLevel4},
        {series, "series next", 23, kLevel4},
        {series, "series next", 24, SeriesEnd{}},
        {series, "series next", INT_MAX, SeriesEnd{}},
        {played, "played next", 1, kLevel1},
        {played, "played next", 6, kLevel2},
        {played, "played next", 9, kLevel2},
        {played, "played next", 11, kLevel2},
        {played, "played next", 12, SeriesEnd{}},  // never "Level3" with a series number
        {played, "played next", 23, SeriesEnd{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ' ' << c.current);
        EXPECT_EQ(c.map->next(c.current), c.next);
    }
}

// Outside 1..34 the forms need not match, so the loop is bound to the range of the map.
TEST(LevelSceneMap, FormsAgreeInsideTheSeries) {
    for (int level = 1; level <= LevelSceneMap.lastLevel(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LevelSceneMap.restart(level), LevelSceneMap.enter(level));
        // Level 1 has no level before it in the series, so the comparison with next starts at 2.
        // The dereference inside relies on enter having a scene for every level up to lastLevel.
        if (level > 1) {
            EXPECT_EQ(LevelSceneMap.next(level - 1), NextScene{*LevelSceneMap.enter(level)});
        }
    }
}

TEST(AutoLevelSceneMap, EightFlatBoards) {
    struct Case {
        int autoLevels;
        std::optional<SceneLoad> load;
    };
    // Three boards belong to Level1, three to Level2 and two to Level3, with the suffix starting
    // again at 1: number 5 is the second board of Level2. Too small a number gives nothing here
    // instead of falling back to the first scene.
    const Case cases[] = {
        {INT_MIN, std::nullopt},       {0, std::nullopt},  // "Level1_0" is no scene
        {1, SceneLoad{"Level1_1", 1}}, {3, SceneLoad{"Level1_3", 1}},
        {4, SceneLoad{"Level2_1", 2}}, {5, SceneLoad{"Level2_2", 2}},
        {6, SceneLoad{"Level2_3", 2}}, {7, SceneLoad{"Level3_1", 3}},
        {8, SceneLoad{"Level3_2", 3}}, {9, std::nullopt},
        {INT_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoLevels);
        EXPECT_EQ(AutoLevelSceneMap::enter(c.autoLevels), c.load);
    }
}

}  // namespace
}  // namespace mv
