/*
 * Chooses the scene and size row for a level. Cube series search a list of last levels, while flat
 * boards index a fixed table directly.
 */
#include "game/level_scene_map.h"

#include "game/scene_names.h"

namespace mv {
namespace {

constexpr std::array<std::string_view, 4> kCubeScenes = {scenes::Level1, scenes::Level2, scenes::Level3,
                                                         scenes::Level4};

struct FlatBoard {
    std::string_view scene;
    int currentLevel;
};

constexpr std::array<FlatBoard, AutoLevelSceneMap::kBoardCount> kFlatBoards = {{
    {scenes::Level1_1, 1},
    {scenes::Level1_2, 1},
    {scenes::Level1_3, 1},
    {scenes::Level2_1, 2},
    {scenes::Level2_2, 2},
    {scenes::Level2_3, 2},
    {scenes::Level3_1, 3},
    {scenes::Level3_2, 3},
}};

}  // namespace

// Takes the first scene whose last level is not below the given one, so lastLevels_ must ascend.
// In the single-player series level 8 is past 7 but within 16, giving "Level2" and row 2.
std::optional<SceneLoad> CubeSeriesMap::enter(int level) const {
    for (std::size_t i = 0; i < lastLevels_.size(); ++i)
        if (level <= lastLevels_[i]) return SceneLoad{kCubeScenes[i], static_cast<int>(i) + 1};
    return std::nullopt;
}

NextScene CubeSeriesMap::next(int current) const {
    // Checked before adding one, so the largest int cannot overflow.
    if (current >= lastLevel()) return SeriesEnd{};
    // Dereferencing is sound because current + 1 is at most the last level.
    return *enter(current + 1);
}

std::optional<SceneLoad> AutoLevelSceneMap::enter(int autoLevels) {
    // No flat board is numbered below 1: "Level1_0" is not a scene.
    if (autoLevels < 1 || autoLevels > kBoardCount) return std::nullopt;
    // Board 4 reads index 3, "Level2_1" with row 2.
    const FlatBoard& board = kFlatBoards[static_cast<std::size_t>(autoLevels - 1)];
    return SceneLoad{board.scene, board.currentLevel};
}

}  // namespace mv
