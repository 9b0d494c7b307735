// The level manager of the scene "Level1": the 3 x 3 x 3 cube of levels 1 to 7.
#pragma once

#include "board/cube_level_manager.h"
#include "game/scene_names.h"

namespace mv {

class Level1Manager : public CubeLevelManager {
public:
    Level1Manager() : CubeLevelManager(CubeSceneSettings{.scene = scenes::Level1}) {}
};

}  // namespace mv
