// The level pictures of the line puzzle: for each level, a small card with the dot grid and the level's
// figure drawn from its own solution, so the picture always matches what wins.
#pragma once

#include <string_view>
#include <vector>

#include "linegame/level_manager.h"

namespace mv {

// One picture per level of the file; none when the file is refused (the level scene says why).
std::vector<LevelPicture> levelPictures(std::string_view levelFileText);

}  // namespace mv
