// Which scene holds a level, and which "CurrentLevel" row goes with it. The callers write the keys and
// load the scene; these maps only choose.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace mv {

struct SceneLoad {
    std::string_view scene;
    int currentLevel = 0;  // the "CurrentLevel" row written just before the load

    bool operator==(const SceneLoad&) const = default;
};

// Next past a series' last level: the map loads nothing; the caller leaves for "Menu" or shows its
// end-of-series panel.
struct SeriesEnd {
    bool operator==(const SeriesEnd&) const = default;
};

using NextScene = std::variant<SceneLoad, SeriesEnd>;

// A series of levels spread over the four cube scenes "Level1" .. "Level4" (rows 1..4).
class CubeSeriesMap {
public:
    // The last level that each cube scene holds, in scene order.
    constexpr explicit CubeSeriesMap(std::array<int, 4> lastLevels) : lastLevels_(lastLevels) {}

    int lastLevel() const { return lastLevels_.back(); }

    // The scene of level; a level of 0 or below falls into "Level1", one past the series loads nothing.
    std::optional<SceneLoad> enter(int level) const;
    // Replaying the current level picks the same scene as entering it.
    std::optional<SceneLoad> restart(int current) const { return enter(current); }
    // The scene of level current + 1, which the caller writes into "Levels".
    NextScene next(int current) const;

private:
    std::array<int, 4> lastLevels_;
};

// The single-player series: levels 1-7, 8-16, 17-25 and 26-34.
inline constexpr CubeSeriesMap LevelSceneMap{{7, 16, 25, 34}};
// The two-player series: levels 1-6, 7-12, 13-18 and 19-24.
inline constexpr CubeSeriesMap SeriesSceneMap{{6, 12, 18, 24}};
// The part of it that two players play: the race and "Level1" hold levels 1-6 and the series manager of
// "Level2" levels 7-12. "Level3" and "Level4" have no two-player tables, and their single-player ones
// start at levels 17 and 26, so the series ends after level 12.
inline constexpr CubeSeriesMap PlayedSeriesMap{{6, 12, 12, 12}};

namespace AutoLevelSceneMap {

inline constexpr int kBoardCount = 8;

// Flat board "AutoLevels" 1-3 "Level1_" 1-3 (row 1), 4-6 "Level2_" 1-3 (row 2), 7-8 "Level3_" 1-2
// (row 3); none outside 1..8.
std::optional<SceneLoad> enter(int autoLevels);

}  // namespace AutoLevelSceneMap
}  // namespace mv
