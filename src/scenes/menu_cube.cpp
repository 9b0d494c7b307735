#include "scenes/menu_cube.h"

#include <array>
#include <memory>
#include <string>

#include "board/cube_anim.h"
#include "core/material.h"
#include "core/mesh_renderer.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "frontend/self_turning_cube.h"
#include "game/cube_size_table.h"
#include "game/tags.h"
#include "scenes/cube_board.h"

namespace mv {
namespace {

constexpr int kEdge = 5;
// Slow enough to watch; the rotator turns a quarter in 0.9 s and rests until its 4 s are up.
constexpr float kTurnSpeed = 100.0f;
// One plane's whole cycle is 4 s from its last contact; the next starts after it.
constexpr float kInterval = 4.5f;

void addBox(Object& o, Vec3 size, bool trigger) {
    auto& box = o.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
}

}  // namespace

Handle<Object> buildMenuCube(World& world, Transform* parent, Vec3 position) {
    const float h = static_cast<float>(kEdge - 1) / 2.0f;
    Object& root = world.createObject("MenuCube", parent);
    root.transform().setLocalPosition(position);
    Object& body = world.createObject("MenuCubeBody", &root.transform());

    // One colour per starting layer, so every vertical turn shows as a break in the bands.
    const std::array<std::shared_ptr<Material>, kEdge> bands{
        makeMaterial({0.16f, 0.42f, 0.86f, 1.0f}), makeMaterial({0.2f, 0.62f, 0.9f, 1.0f}),
        makeMaterial({0.93f, 0.94f, 0.98f, 1.0f}), makeMaterial({0.97f, 0.7f, 0.26f, 1.0f}),
        makeMaterial({0.9f, 0.36f, 0.3f, 1.0f})};
    for (int x = 0; x < kEdge; ++x)
        for (int y = 0; y < kEdge; ++y)
            for (int z = 0; z < kEdge; ++z) {
                Object& cube = world.createObject(
                    "Cube " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z),
                    &body.transform());
                // No manager tags these cubes: every one, hidden or not, must count for its planes.
                cube.setTag(std::string(tags::Cube));
                cube.transform().setLocalPosition(
                    {static_cast<float>(x) - h, static_cast<float>(y) - h, static_cast<float>(z) - h});
                addBox(cube, Vec3(kCubeCollider), false);
                auto& mesh = cube.addComponent<MeshRenderer>();
                mesh.mesh = MeshKind::box;
                mesh.material = bands[static_cast<size_t>(y)];
            }

    auto& turning = root.addComponent<MenuCubeRotation>();
    turning.mytime = kInterval;
    for (int p = 0; p < 2 * kEdge; ++p) {
        Object& plane = buildPlaneObject(world, root.transform(), kEdge, p);
        auto& anim = plane.addComponent<CubeAnim>();
        anim.ParentObj = body.transform().handle();
        anim.speed = kTurnSpeed;
        anim.boardRow = CubeSizeTable::rowOfEdge(kEdge);
        anim.setEnabled(false);
        plane.setActive(false);
        turning.TouchPlane.push_back(plane.handle());
    }
    turning.setEnabled(false);
    return root.handle();
}

}  // namespace mv
