// The recipe of a single-player cube scene: from one `CubeLevelRecipe` row it builds the board of edge N,
// the in-level menu, the orbit camera, the character with the level music, the scene's level manager with
// its layout file, gem and panels, and the character's result panels, and links them to each other.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "board/board_play.h"
#include "core/handle.h"
#include "core/math.h"
#include "core/object.h"
#include "game/play_kind.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class AudioSource;
class CubeLevelManager;
class CubeRotation;
class MenuInputs;
class PreferenceStore;
class World;

// The camera's starting view, which the menu's camera reset returns to.
struct CubeView {
    Vec3 euler{0.0f};        // degrees: the camera's turn, looking at the cube's centre
    float distance = 10.0f;  // from the cube's centre
};

// A surface group and the board array its members fill, in board order: the scene's own arrays, which a
// manager keeps instead of searching the tags when two players play.
struct CubeGroupArray {
    std::string_view tag;
    std::vector<Handle<Object>> CubeBoardPlay::*array = nullptr;  // null: no array for it
};

// Adds the manager of class `Manager` to the scene's manager object, for `CubeLevelRecipe::manager`.
template <class Manager>
CubeLevelManager& addManager(Object& host) {
    return host.addComponent<Manager>();
}

struct CubeLevelScene;

// What differs between the cube scenes. The manager's class carries its `CubeSceneSettings`.
struct CubeLevelRecipe {
    std::string_view scene;       // the name the scene registers under
    int n = 3;                    // the cube's edge
    std::string_view layoutFile;  // the level layout, inside the data directory
    CubeView view;
    CubeLevelManager& (*manager)(Object& host) = nullptr;
    // The manager when two players play the scene's levels of their series; none: the single-player one
    // serves them too.
    CubeLevelManager& (*seriesManager)(Object& host) = nullptr;
    std::span<const CubeGroupArray> groups;
    // What the scene holds beyond every cube scene's parts; run last, on the finished scene.
    void (*extras)(World& world, CubeLevelScene& scene) = nullptr;
};

// What the recipe made, for tests and tools that look the scene over.
struct CubeLevelScene {
    PlayKind kind = PlayKind::single;
    BoardParts board;
    CharacterParts character;
    Handle<CubeLevelManager> manager;
    Handle<MenuInputs> menu;
    Handle<CubeRotation> orbit;
    Handle<Object> camera;
    Handle<AudioSource> music;   // the level music, `GameMusic` of the character
    Handle<Object> recordPopup;  // the character's record panel
    Handle<Object> completed;    // the character's level-complete panel
};

// Two players who went on from the race play a scene with a series manager as a level of their series;
// every other entry is a single player's.
PlayKind cubeSceneKind(const PreferenceStore& prefs, const CubeLevelRecipe& recipe);

// A layout file that cannot be read is logged with the scene's name (without it no plane turns); so is a
// row whose manager plays another scene's tables or does not draw one of the row's arrays as its group.
CubeLevelScene buildCubeLevelScene(World& world, const CubeLevelRecipe& recipe);

}  // namespace mv
