/*
 * Creates a child object, places and sizes it in its parent's space, then hangs the mesh on it;
 * the new object's rotation is left as it was.
 */
#include "scenes/mesh_child.h"

#include <utility>

#include "core/material.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

Object& meshChild(World& world, Transform& parent, std::string name, MeshKind kind, Vec3 at, Vec3 scale,
                  std::shared_ptr<Material> material) {
    Object& o = world.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.mesh = kind;
    // A shared material: parts given the same pointer change their look together.
    mesh.material = std::move(material);
    return o;
}

}  // namespace mv
