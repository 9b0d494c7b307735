// The build's scene list: every scene name the game loads, with its recipe, and the data files they read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "core/scene_registry.h"

namespace mv {

// The cube game's first scene; nothing loads it by name.
inline constexpr std::string_view kBootScene = "Boot";
// The line-drawing puzzle's first scene (`--boot lines`); nothing loads it by name either.
inline constexpr std::string_view kLinesBootScene = "LinesBoot";

void registerScenes(SceneRegistry& registry);

// The colour a start scene's camera clears the whole screen to, known before the scene is built, so a window
// can show it while the rest of the start goes on; none where no one colour fills the screen.
std::optional<Vec4> startBackdrop(std::string_view scene);

// Paths inside the data directory of every file the listed scenes read, so a start can check them all.
std::vector<std::string_view> sceneDataFiles();

}  // namespace mv
