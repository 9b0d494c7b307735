// The recipe of the flat boards' tutorial, "BoardTutorial": the 3 x 3 top face of a cube whose planes the
// script turns after each walk, the character on tile 3, the rock on tile 5 that a hold clears, the gem
// under it, the gold goal on tile 7, the hints, the obstacle popup and the end panel that opens the first
// flat board.
#pragma once

#include "core/handle.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class Tutorial2Manager;
class Tutorial2PlayerMovement;
class World;

// The scripted path: 3, 2, 5, 8 and the goal.
inline constexpr int kBoardTutorialStart = 3;
inline constexpr int kBoardTutorialObstacle = 5;
inline constexpr int kBoardTutorialGoal = 7;

// What the recipe made, for tests and tools that look the scene over.
struct BoardTutorialScene {
    BoardParts board;
    CharacterParts character;
    Handle<Tutorial2PlayerMovement> walker;
    Handle<Tutorial2Manager> manager;
    Handle<Object> obstacle;  // on the obstacle layer, over tile 5
    Handle<Object> goal;      // tagged "Objective", named "7"
};

BoardTutorialScene buildBoardTutorialScene(World& world);

}  // namespace mv
