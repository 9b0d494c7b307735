// The build's single-player cube scenes, one `CubeLevelRecipe` row each; the scene list registers every row.
#pragma once

#include <span>
#include <string_view>

#include "scenes/cube_level_scene.h"

namespace mv {

std::span<const CubeLevelRecipe> cubeLevelRecipes();
// Null for a scene that has no row.
const CubeLevelRecipe* findCubeLevelRecipe(std::string_view scene);

}  // namespace mv
