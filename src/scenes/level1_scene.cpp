/*
 * Looks up the Level1 recipe, which must exist because the result is dereferenced, and builds from
 * it.
 */
#include "scenes/level1_scene.h"

#include "game/scene_names.h"
#include "scenes/cube_level_recipes.h"

namespace mv {

const CubeLevelRecipe& level1Recipe() {
    return *findCubeLevelRecipe(scenes::Level1);
}

CubeLevelScene buildLevel1Scene(World& world) {
    return buildCubeLevelScene(world, level1Recipe());
}

}  // namespace mv
