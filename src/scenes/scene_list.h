// The build's scene list: every scene name the game loads, with its recipe.
#pragma once

#include "core/scene_registry.h"

namespace mv {

void registerScenes(SceneRegistry& registry);

}  // namespace mv
