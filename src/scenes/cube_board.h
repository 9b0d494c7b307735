// Builds the cube board of edge n (3..6) that every cube scene plays on: the small cubes on the cube's body,
// the 3N plane objects with their rotators, and the six faces' tiles with a sensor on every top tile.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "board/swipe_plane_map.h"
#include "core/handle.h"
#include "core/math.h"
#include "game/blue_count_table.h"

namespace mv {

class Material;
class Object;
class Transform;
class World;

// What turns the planes: a player's swipes (`BoxCubeAnim`), or a script that turns them one way on its own
// (`CubeAnim`, vertical planes only).
enum class PlaneTurns { swiped, scripted };

struct BoardOptions {
    Vec3 position{0.0f};  // the cube's centre; the board is never turned as a whole
    PlaneTurns turns = PlaneTurns::swiped;
    // Degrees per second of the plane rotators: a quarter turn in 0.25 s, well inside the 0.5 s turn lock.
    float speed = 360.0f;
    // The surface groups; empty takes the single-player scene's groups for n.
    std::span<const CubeGroup> groups;
    // The faces' tile tags; a second board in the same scene takes `kSecondBoardFaceTags`.
    FaceTags faceTags = kFaceTags;
    int goalTile = 0;  // the top tile on the goal layer, in the goal's look; 0: the first of the last row
    std::shared_ptr<Material> cubeMaterial;  // null gives the board's own
    std::shared_ptr<Material> tileMaterial;
    std::shared_ptr<Material> goalMaterial;
};

struct BoardParts {
    int n = 0;
    Handle<Object> root;                               // holds everything of the board
    Handle<Transform> body;                            // `ParentObj`: the small cubes' parent between turns
    std::vector<Handle<Object>> planes;                // `TouchPlane` order: plane p is named p + 1
    std::array<std::vector<Handle<Object>>, 6> tiles;  // by Face, tile t at index t - 1
    std::vector<Handle<Object>> cubes;  // surface cubes in tag-search order, then the hidden ones

    const std::vector<Handle<Object>>& face(Face f) const { return tiles[static_cast<size_t>(f)]; }
};

// Cube colliders stay clear of their neighbours, so a plane's volume meets only its own slice.
inline constexpr float kCubeCollider = 0.96f;

// Plane p of a cube of edge n under `parent` (the cube's centre): named p + 1, at its slice in its start
// orientation, on the sensor-neutral layer, with a trigger volume of exactly its slice. The caller adds its
// rotator, then puts the plane away (inactive) until a turn asks for it.
Object& buildPlaneObject(World& world, Transform& parent, int n, int p);

// A board of edge n outside 3..6 is refused with an empty result and a log line.
BoardParts buildCubeBoard(World& world, int n, const BoardOptions& options = {});

}  // namespace mv
