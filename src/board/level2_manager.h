// The level manager of the scene "Level2": the 4 x 4 x 4 cube of levels 8 to 16.
#pragma once

#include "board/cube_level_manager.h"
#include "game/scene_names.h"

namespace mv {

class Level2Manager : public CubeLevelManager {
public:
    Level2Manager()
        : CubeLevelManager(CubeSceneSettings{
              .scene = scenes::Level2,
              .row = 2,
              .hasTips = false,
              .gemHintMaxLevel = 8,  // its first level only
              .gemTileCount = 16,
              .gemAvoidsGoal = true,     // the goal tile 13 lies among the gem's tiles
              .showGemsAtStart = false,  // the gem count shows only once a tile conversion writes it
              .searchGroupsInHotseat = true,
              .recordTextInHotseat = false,  // a race continued here keeps the scene's record text
              .timeoutLog = {},
              .loggedFaces = faceSet({Face::Top, Face::Left, Face::Bottom, Face::Back}),
          }) {}
};

}  // namespace mv
