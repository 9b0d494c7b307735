// The scene "Level1": the 3 x 3 x 3 cube of levels 1 to 7 with its character, orbit camera, in-level menu,
// level manager and every panel they show. The recipe registers under that name; tests build it directly.
#pragma once

#include "board/swipe_plane_map.h"
#include "core/handle.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class CubeRotation;
class Level1Manager;
class MenuInputs;
class Object;
class World;

// What the recipe made, for tests and tools that look the scene over.
struct Level1Scene {
    BoardParts board;
    CharacterParts character;
    Handle<Level1Manager> manager;
    Handle<MenuInputs> menu;
    Handle<CubeRotation> orbit;
    Handle<Object> camera;
    Handle<Object> recordPopup;  // the character's record panel
    Handle<Object> completed;    // the character's level-complete panel
};

Level1Scene buildLevel1Scene(World& world);

// The registered recipe.
void buildLevel1(World& world);

}  // namespace mv
