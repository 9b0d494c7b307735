#include "scenes/cube_board.h"

#include <string>

#include "board/box_cube_anim.h"
#include "board/cube_anim.h"
#include "board/walk_script.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "game/cube_size_table.h"
#include "game/layers.h"
#include "game/tags.h"
#include "scenes/board_layout.h"
#include "scenes/cube_groups.h"

namespace mv {
namespace {

// Tiles float just above the cube's surface, so a ray from outside meets a tile before a cube.
constexpr float kTileLift = 0.005f;
// Tiles sit one unit apart, so this leaves a gap of 0.1 between neighbours.
constexpr float kTileScale = 0.9f;
constexpr float kTileThickness = 0.04f;
// A top tile's sensor reaches into the cube beneath it and no further.
constexpr float kSensorDepth = 0.36f;
// Along the tile's outward z the sensor runs from -0.15 - 0.18 = -0.33 to +0.03. With the tile
// 0.505 above the cube's centre, it ends 0.175 above that centre, well inside the 0.48 half-height
// of the cube's collider.
constexpr float kSensorCenter = -0.15f;
// A plane's volume: all of its slice, none of the neighbouring slices or of the tiles.
constexpr float kPlaneInset = 0.2f;
// Half of this, 0.25, stays short of the next slice's colliders, which begin 1 - 0.48 = 0.52 away.
constexpr float kPlaneThickness = 0.5f;

std::shared_ptr<Material> orDefault(const std::shared_ptr<Material>& given, Vec4 color) {
    return given ? given : makeMaterial(color);
}

// Turns local z outward and local x along the row. Local y is computed rather than taken from
// alongColumn, so the matrix stays a proper rotation whichever way the columns run; the frame's
// vectors must be perpendicular unit vectors.
Quat tileRotation(const FaceFrame& frame) {
    const Vec3 x = frame.alongRow;
    const Vec3 z = frame.normal;
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

void addBox(Object& o, Vec3 size, Vec3 center, bool trigger) {
    auto& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = trigger;
}

void addMesh(Object& o, MeshKind kind, std::shared_ptr<Material> material) {
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.mesh = kind;
    mesh.material = std::move(material);
}

}  // namespace

Object& buildPlaneObject(World& world, Transform& parent, int n, int p) {
    const float h = static_cast<float>(n - 1) / 2.0f;
    Object& plane = world.createObject(std::to_string(p + 1), &parent);
    const PlaneSlice slice = planeSlice(n, p);
    Vec3 at(0.0f);
    // Recentres the slice index: for n = 4, indexes 0 to 3 land at -1.5, -0.5, 0.5 and 1.5.
    at[slice.axis] = static_cast<float>(slice.index) - h;
    plane.transform().setLocalPosition(at);
    plane.transform().setLocalRotation(fromEuler(planeStartEuler(n, p)));
    // Its volume sweeps through the top tiles' sensors while it turns; they must not take it for a cube.
    plane.setLayer(layers::SensorNeutralLayer);
    // The volume is wide in local x and y and thin in z, so it relies on the start rotation to lay
    // z along the slice axis. For n = 3 it reaches 1.4 from the centre: into the outer cubes,
    // which end at 1.48, but short of the side tiles at 1.485.
    const float extent = static_cast<float>(n) - kPlaneInset;
    addBox(plane, Vec3(extent, extent, kPlaneThickness), Vec3(0.0f), true);
    return plane;
}

BoardParts buildCubeBoard(World& world, int n, const BoardOptions& options) {
    BoardParts parts;
    if (n < 3 || n > 6) {
        world.log().print("cube board: no board of edge " + std::to_string(n));
        return parts;
    }
    parts.n = n;
    const float h = static_cast<float>(n - 1) / 2.0f;
    const auto lattice = [h](int x, int y, int z) {
        return Vec3(static_cast<float>(x) - h, static_cast<float>(y) - h, static_cast<float>(z) - h);
    };
    const auto cubeMaterial = orDefault(options.cubeMaterial, {0.22f, 0.23f, 0.27f, 1.0f});
    const auto tileMaterial = orDefault(options.tileMaterial, {0.85f, 0.86f, 0.9f, 1.0f});
    const auto goalMaterial = orDefault(options.goalMaterial, {0.95f, 0.75f, 0.2f, 1.0f});

    Object& root = world.createObject("Board");
    root.transform().setPosition(options.position);
    parts.root = root.handle();
    Object& body = world.createObject("CubeBody", &root.transform());
    parts.body = body.transform().handle();

    const std::span<const CubeGroup> groups = options.groups.empty() ? singlePlayerGroups(n) : options.groups;
    const auto placeCube = [&](int x, int y, int z, std::string_view tag, bool seen) {
        Object& cube = world.createObject(
            "Cube " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z),
            &body.transform());
        cube.setTag(std::string(tag));
        cube.transform().setLocalPosition(lattice(x, y, z));
        addBox(cube, Vec3(kCubeCollider), Vec3(0.0f), false);
        // Hidden cubes are never drawn.
        if (seen) addMesh(cube, MeshKind::box, cubeMaterial);
        parts.cubes.push_back(cube.handle());
    };
    for (const SurfaceCube& c : surfaceCubes(n, groups)) placeCube(c.x, c.y, c.z, c.tag, true);
    for (int x = 1; x < n - 1; ++x)
        for (int y = 1; y < n - 1; ++y)
            for (int z = 1; z < n - 1; ++z) placeCube(x, y, z, tags::Cube, false);

    for (int p = 0; p < 3 * n; ++p) {
        Object& plane = buildPlaneObject(world, root.transform(), n, p);
        PlaneRotator& rotator = options.turns == PlaneTurns::scripted
                                    ? static_cast<PlaneRotator&>(plane.addComponent<CubeAnim>())
                                    : plane.addComponent<BoxCubeAnim>();
        rotator.ParentObj = parts.body;
        rotator.speed = options.speed;
        rotator.boardRow = CubeSizeTable::rowOfEdge(n);
        rotator.setEnabled(false);
        plane.setActive(false);
        parts.planes.push_back(plane.handle());
    }

    const int goal = options.goalTile > 0 ? options.goalTile : n * (n - 1) + 1;
    for (Face face : kFaces) {
        const FaceFrame frame = faceFrame(face);
        const Quat rotation = tileRotation(frame);
        auto& list = parts.tiles[static_cast<size_t>(face)];
        for (int t = 1; t <= n * n; ++t) {
            const int r = (t - 1) / n;
            const int c = (t - 1) % n;
            Object& tile = world.createObject(std::to_string(t), &root.transform());
            tile.setTag(std::string(faceTag(face, options.faceTags)));
            tile.transform().setLocalPosition(frame.normal * (h + 0.5f + kTileLift) +
                                              frame.alongRow * (static_cast<float>(c) - h) +
                                              frame.alongColumn * (static_cast<float>(r) - h));
            tile.transform().setLocalRotation(rotation);
            tile.transform().setLocalScale({kTileScale, kTileScale, 1.0f});
            if (face == Face::Top) {
                addBox(tile, {1.0f, 1.0f, kSensorDepth}, {0.0f, 0.0f, kSensorCenter}, true);
                tile.addComponent<WalkScript>();
                if (t == goal) tile.setLayer(layers::GoalLayer);
            } else {
                addBox(tile, {1.0f, 1.0f, kTileThickness}, Vec3(0.0f), false);
            }
            addMesh(tile, MeshKind::quad, face == Face::Top && t == goal ? goalMaterial : tileMaterial);
            list.push_back(tile.handle());
        }
    }
    return parts;
}

}  // namespace mv
