// The level manager of the scene "Level3": the 5 x 5 x 5 cube of levels 17 to 25, with two more surface
// groups than "Level2".
#pragma once

#include "board/cube_level_manager.h"
#include "game/scene_names.h"

namespace mv {

class Level3Manager : public CubeLevelManager {
public:
    Level3Manager()
        : CubeLevelManager(CubeSceneSettings{
              .scene = scenes::Level3,
              .row = 3,
              .hasTips = false,
              .gemHintMaxLevel = 0,  // never
              .gemTileCount = 16,
              .gemAvoidsGoal = false,  // the goal tile 21 lies outside the gem's tiles
              .searchGroupsInHotseat = true,
              .timeoutLog = {},
              .drawLog = "lev ",
              .loggedFaces =
                  faceSet({Face::Top, Face::Left, Face::Right, Face::Bottom, Face::Back, Face::Front}),
          }) {}
};

}  // namespace mv
