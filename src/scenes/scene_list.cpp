#include "scenes/scene_list.h"

#include <algorithm>
#include <string>

#include "game/scene_names.h"
#include "linegame/level_file.h"
#include "scenes/board_tutorial_scene.h"
#include "scenes/boot_scene.h"
#include "scenes/cube_level_recipes.h"
#include "scenes/flat_board_layouts.h"
#include "scenes/flat_board_scene.h"
#include "scenes/hotseat_scene.h"
#include "scenes/level_props.h"
#include "scenes/line_boot_scene.h"
#include "scenes/line_level_scene.h"
#include "scenes/line_palette.h"
#include "scenes/menu_scene.h"
#include "scenes/race_scene.h"
#include "scenes/tutorial_scene.h"

namespace mv {

void registerScenes(SceneRegistry& registry) {
    // The boot scene comes first: a start without --scene opens it. Scenes join this list as they are built.
    registry.add(std::string(kBootScene), [](World& world) { buildBootScene(world); });
    registry.add(std::string(scenes::Menu), [](World& world) { buildMenuScene(world); });
    for (const CubeLevelRecipe& recipe : cubeLevelRecipes())
        registry.add(std::string(recipe.scene),
                     [&recipe](World& world) { buildCubeLevelScene(world, recipe); });
    for (const FlatBoardPicture& board : flatBoardPictures())
        registry.add(std::string(board.scene), [&board](World& world) { buildFlatBoardScene(world, board); });
    registry.add(std::string(scenes::Multiplayer), [](World& world) { buildRaceScene(world); });
    registry.add(std::string(scenes::Hotseat), [](World& world) { buildHotseatScene(world); });
    registry.add(std::string(scenes::Tutorial),
                 [](World& world) { buildTutorialScene(world, TutorialLook::normal); });
    registry.add(std::string(scenes::ColorTutorial),
                 [](World& world) { buildTutorialScene(world, TutorialLook::color); });
    registry.add(std::string(scenes::BoardTutorial), [](World& world) { buildBoardTutorialScene(world); });
    // The line-drawing puzzle, a game of its own.
    registry.add(std::string(kLinesBootScene), [](World& world) { buildLineBootScene(world); });
    registry.add(std::string(scenes::MainMenu), [](World& world) { buildLineMenuScene(world); });
    registry.add(std::string(scenes::EndLessGameMode), [](World& world) { buildLineLevelScene(world); });
}

std::optional<Vec4> startBackdrop(std::string_view scene) {
    if (scene == kBootScene) return kBootBackdrop;
    if (scene == scenes::Menu) return kMenuNight;
    if (scene == kLinesBootScene || scene == scenes::MainMenu || scene == scenes::EndLessGameMode)
        return kLinePaper;
    const auto& cubes = cubeLevelRecipes();
    const auto& boards = flatBoardPictures();
    const bool underSky =
        scene == scenes::Hotseat || scene == scenes::Tutorial || scene == scenes::ColorTutorial ||
        scene == scenes::BoardTutorial ||
        std::any_of(cubes.begin(), cubes.end(), [&](const CubeLevelRecipe& r) { return r.scene == scene; }) ||
        std::any_of(boards.begin(), boards.end(),
                    [&](const FlatBoardPicture& b) { return b.scene == scene; });
    if (underSky) return kLevelSky;
    // The race splits the screen between two cameras: no one colour fills it.
    return std::nullopt;
}

std::vector<std::string_view> sceneDataFiles() {
    std::vector<std::string_view> files;
    for (const CubeLevelRecipe& recipe : cubeLevelRecipes()) files.push_back(recipe.layoutFile);
    if (std::find(files.begin(), files.end(), kRaceLayoutFile) == files.end())
        files.push_back(kRaceLayoutFile);
    files.push_back(kHotseatLayoutFile);
    files.push_back(kLineLevelFile);
    return files;
}

}  // namespace mv
