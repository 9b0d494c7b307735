// The scene "Level1": the 3 x 3 x 3 cube of levels 1 to 7, built from its row of the cube-level recipes.
#pragma once

#include "scenes/cube_level_scene.h"

namespace mv {

const CubeLevelRecipe& level1Recipe();
CubeLevelScene buildLevel1Scene(World& world);

}  // namespace mv
