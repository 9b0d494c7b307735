#include "scenes/scene_list.h"

#include <string>

#include "scenes/cube_level_recipes.h"
#include "scenes/dev_menu_pieces.h"

namespace mv {

void registerScenes(SceneRegistry& registry) {
    // Scenes join this list as they are built.
    for (const CubeLevelRecipe& recipe : cubeLevelRecipes())
        registry.add(std::string(recipe.scene),
                     [&recipe](World& world) { buildCubeLevelScene(world, recipe); });
    registry.add(std::string(kDevMenuPieces), buildDevMenuPieces);  // development only
}

std::vector<std::string_view> sceneDataFiles() {
    std::vector<std::string_view> files;
    for (const CubeLevelRecipe& recipe : cubeLevelRecipes()) files.push_back(recipe.layoutFile);
    return files;
}

}  // namespace mv
