// The world-space shape each kind of collider covers, from its object's pose right now.
#pragma once

#include <optional>

#include "core/physics.h"
#include "platform/collision_box2d.h"
#include "platform/collision_shapes.h"
#include "platform/physics_pose_cache.h"

namespace mv {

// Turned with the object, `size` times the object's lossy scale, around `center` placed by the object.
// `pose` is the object's, with `center` as its point.
Obb worldShape(const BoxCollider& c, const WorldPose& pose);
// `radius` times the largest axis of the object's lossy scale.
Sphere worldShape(const SphereCollider& c, const WorldPose& pose);
// Turned only about z, `size` times the object's x-y scale, around `offset`; z is dropped.
// `pose` is the object's, with its origin as the point.
Box2 worldShape(const Collider2D& c, const WorldPose& pose);

// The same from the object's transform alone.
std::optional<Shape> worldShape(const Collider& c);  // none for a collider of no known shape
Box2 worldShape(const Collider2D& c);

}  // namespace mv
