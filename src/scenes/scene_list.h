// The build's scene list: every scene name the game loads, with its recipe, and the data files they read.
#pragma once

#include <string_view>
#include <vector>

#include "core/scene_registry.h"

namespace mv {

void registerScenes(SceneRegistry& registry);

// Paths inside the data directory of every file the listed scenes read, so a start can check them all.
std::vector<std::string_view> sceneDataFiles();

}  // namespace mv
