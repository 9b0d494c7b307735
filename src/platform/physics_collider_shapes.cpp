/*
 * Turns colliders and their poses into world-space boxes and spheres for collision tests. The
 * overloads that take only a collider work out the pose first and pass it on.
 */
#include "platform/physics_collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "core/object.h"
#include "core/transform.h"

namespace mv {

Obb worldShape(const BoxCollider& c, const WorldPose& pose) {
    // The absolute value keeps half sizes positive under a mirroring scale.
    return {pose.point, glm::mat3_cast(pose.rotation), glm::abs(c.size * pose.lossyScale) * 0.5f};
}

Sphere worldShape(const SphereCollider& c, const WorldPose& pose) {
    const Vec3 s = glm::abs(pose.lossyScale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return {pose.point, std::abs(c.radius) * std::max({s.x, s.y, s.z})};
}

Box2 worldShape(const Collider2D& c, const WorldPose& pose) {
    const Vec3 s = pose.lossyScale;
    const Vec3 x = pose.rotation * Vec3(1.0f, 0.0f, 0.0f);
    Vec2 axis(x.x, x.y);
    const float length = glm::length(axis);
    // When the object's x axis points along z, nothing of it is left in the plane; the fallback
    // avoids dividing by zero.
    axis = length > 1e-6f ? axis / length : Vec2(1.0f, 0.0f);
    Box2 box;
    box.axisX = axis;
    box.half = glm::abs(c.size * Vec2(s.x, s.y)) * 0.5f;
    // The offset keeps the scale's sign, unlike the size, so mirroring moves the box to the other
    // side.
    const Vec2 offset = c.offset * Vec2(s.x, s.y);
    box.center = Vec2(pose.point.x, pose.point.y) + axis * offset.x + box.axisY() * offset.y;
    return box;
}

std::optional<Shape> worldShape(const Collider& c) {
    const WorldPose pose = PoseCache().poseOf(c.transform(), c.center);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) return worldShape(*box, pose);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return worldShape(*sphere, pose);
    return std::nullopt;
}

Box2 worldShape(const Collider2D& c) {
    return worldShape(c, PoseCache().poseOf(c.transform()));
}

}  // namespace mv
