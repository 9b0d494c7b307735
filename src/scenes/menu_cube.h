// Builds the main menu's 5 x 5 x 5 self-turning cube: 125 small cubes tagged "Cube" on the cube's body and
// its ten vertical planes, each inactive with a disabled `CubeAnim`. The returned object carries a disabled
// `MenuCubeRotation`; enabling it starts the turns. `parent` may move the cube but not turn it:
// the plane rotators aim at orientations of the world's axes.
#pragma once

#include "core/handle.h"
#include "core/math.h"

namespace mv {

class Object;
class Transform;
class World;

Handle<Object> buildMenuCube(World& world, Transform* parent, Vec3 position);

}  // namespace mv
