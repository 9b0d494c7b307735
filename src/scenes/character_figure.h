// Builds the character of a cube scene standing on a top tile: the walker (held switched off until its
// manager fades it in), its footsteps, a figure with "walk" and "idle" states as its first child, the stand
// shown in colour mode, the tap mark and the step burst.
#pragma once

#include <memory>

#include "core/handle.h"
#include "core/math.h"
#include "game/level_scene_map.h"

namespace mv {

class AudioSource;
class AutoPlayerMovement;
class CharacterWalker;
class Material;
class Object;
class World;
struct BoardParts;

// The tap ray's length: far beyond any camera's distance from the cube.
inline constexpr unsigned kTapReach = 1000;

struct CharacterParts {
    Handle<Object> root;  // tagged "Player"; carries the walker and the footsteps
    Handle<AutoPlayerMovement> walker;
    Handle<Object> figure;  // the body, with the `Animator`; it wears `material`
    Handle<Object> cube;    // `PlayerCube`: the visor, which Chromatic gives the level colour
    Handle<Object> base;    // `Base` and `PlayerBase`
    Handle<AudioSource> footsteps;
    Handle<AudioSource> voice;           // `arc`: the one-shots
    std::shared_ptr<Material> material;  // `PlayerMat`, shared by the body and the stand
    int boardRow = 0;                    // the cube-size row of the board it stands on
};

// `tile` 0 stands it on the board's start tile N; `series` numbers the levels it plays. The walker's sounds,
// templates and `lm` are set; its managers, menu, texts and panels are the recipe's to link.
CharacterParts buildCharacter(World& world, const BoardParts& board, int tile = 0,
                              const CubeSeriesMap& series = LevelSceneMap);

// The same character without a walker, for a scene whose character is of another design: the caller adds
// its walker to `root` and gives it the figure's sounds, templates and `lm` with `fitWalker`.
CharacterParts buildFigure(World& world, const BoardParts& board, int tile = 0);
// The same figure standing at `at` on a board of cube-size row `boardRow` that is no cube.
CharacterParts buildFigureAt(World& world, Vec3 at, int boardRow);
void fitWalker(World& world, CharacterWalker& walker, const CharacterParts& parts);

}  // namespace mv
