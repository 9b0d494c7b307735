// A drawn part of a scene piece: a mesh placed and sized under its parent.
#pragma once

#include <memory>
#include <string>

#include "core/math.h"
#include "core/mesh_renderer.h"

namespace mv {

class Material;
class Object;
class Transform;
class World;

Object& meshChild(World& world, Transform& parent, std::string name, MeshKind kind, Vec3 at, Vec3 scale,
                  std::shared_ptr<Material> material);

}  // namespace mv
