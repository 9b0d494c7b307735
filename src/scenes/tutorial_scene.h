// The recipe of the guided first level, "Tutorial" and "ColorTutorial": a 3 x 3 x 3 board whose blue cubes
// come up under the right tiles as the two scripted turns are made, the tutorial character, its bulb, the
// hints of every step, the tile-conversion popup, the end panel and the orbit camera that the first step
// teaches.
#pragma once

#include <array>
#include <span>

#include "core/handle.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class TutorialCubeRotation;
class TutorialManager;
class TutorialPlayerMovement;
class World;

// The normal tutorial walks on blue cubes; the colour tutorial on red ones.
enum class TutorialLook { normal, color };

// A small cube by its place in the lattice when the scene starts (0..2 on each axis).
struct LatticeCube {
    int x = 0, y = 0, z = 0;
};

// The cubes that start walkable: under the start tile, and the two that the scripted turns bring up
// under tiles 2 and 5.
std::span<const LatticeCube> tutorialWalkableCubes();

// What the recipe made, for tests and tools that look the scene over.
struct TutorialScene {
    BoardParts board;
    CharacterParts character;
    Handle<TutorialPlayerMovement> walker;
    Handle<TutorialManager> manager;
    Handle<TutorialCubeRotation> orbit;
    Handle<Object> camera;
    Handle<Object> goal;  // tagged "Objective", next to tile 4
};

TutorialScene buildTutorialScene(World& world, TutorialLook look);

}  // namespace mv
