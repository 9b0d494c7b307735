// The recipe of a flat board: from one picture of `flat_board_layouts` it lays out the tiles with their
// sensors, the goal, the obstacles and the teleporters, the markers, the character with its hidden cage, a
// camera looking down on the board, the HUD (Home, moves, gems), the obstacle popup and the end panel with
// the way on. Buttons are named after their handlers, so scripts can click them.
#pragma once

#include <vector>

#include "core/handle.h"
#include "core/math.h"
#include "scenes/flat_board_layouts.h"

namespace mv {

class Object;
class PlayerMovement;
class World;

// Tiles stand one unit apart; tile 1 is the far left corner seen from the camera.
Vec3 flatTilePosition(int n, int tile);

// What the recipe made, for tests and tools that look the scene over.
struct FlatBoardScene {
    FlatBoardLayout layout;
    std::vector<Handle<Object>> tiles;  // tile t at index t - 1: its free tile or its goal; none at a hole
    std::vector<Handle<Object>> obstacles;
    std::vector<Handle<Object>> teleporters;
    Handle<Object> goal;
    Handle<Object> cage;
    Handle<Object> camera;
    Handle<PlayerMovement> player;
    Handle<Object> popup;     // `ObsPopup`
    Handle<Object> gameOver;  // `GameOver`
};

// A picture that does not read (see readFlatBoard) builds nothing but a line in the log.
FlatBoardScene buildFlatBoardScene(World& world, const FlatBoardPicture& picture);

}  // namespace mv
