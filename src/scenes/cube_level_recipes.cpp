#include "scenes/cube_level_recipes.h"

#include "board/level1_manager.h"
#include "game/scene_names.h"

namespace mv {
namespace {

// The groups of "Level1" and "Level2", in `BlueCountTable` order.
const CubeGroupArray kFourGroups[] = {
    {"Corner", groupArray<&CubeLevelManager::CubeObj>},
    {"Center", groupArray<&CubeLevelManager::CubeObj2>},
    {"Edge", groupArray<&CubeLevelManager::CubeObj3>},
    {"Rest", groupArray<&CubeLevelManager::CubeObj4>},
};

const CubeLevelRecipe kRecipes[] = {
    // Three quarters from above, so the top and two side faces show at once and every top tile can be
    // tapped.
    {.scene = scenes::Level1,
     .n = 3,
     .layoutFile = "levels/Level1.xml",
     .view = {.euler = {-34.0f, 40.0f, 0.0f}, .distance = 11.0f},
     .manager = addManager<Level1Manager>,
     .groups = kFourGroups},
};

}  // namespace

std::span<const CubeLevelRecipe> cubeLevelRecipes() {
    return kRecipes;
}

const CubeLevelRecipe* findCubeLevelRecipe(std::string_view scene) {
    for (const CubeLevelRecipe& recipe : kRecipes)
        if (recipe.scene == scene) return &recipe;
    return nullptr;
}

}  // namespace mv
