/*
 * Bounds and overlap of turned rectangles, the latter by looking for an axis that separates them.
 */
#include "platform/collision_box2d.h"

#include <cmath>

namespace mv {
namespace {

float reach(const Box2& box, Vec2 axis) {
    // Half the box's shadow on the axis: a unit square turned 45 degrees reaches 0.707 along x.
    return box.half.x * std::abs(glm::dot(box.axisX, axis)) +
           box.half.y * std::abs(glm::dot(box.axisY(), axis));
}

}  // namespace

Aabb bounds(const Box2& box) {
    const Vec2 r = glm::abs(box.axisX) * box.half.x + glm::abs(box.axisY()) * box.half.y;
    return {Vec3(box.center - r, 0.0f), Vec3(box.center + r, 0.0f)};
}

bool overlaps(const Box2& a, const Box2& b) {
    const Vec2 d = b.center - a.center;
    // For two rectangles, their four side directions are enough to find any separation.
    for (Vec2 axis : {a.axisX, a.axisY(), b.axisX, b.axisY()})
        if (reach(a, axis) + reach(b, axis) - std::abs(glm::dot(d, axis)) <= kContactSlop) return false;
    return true;
}

}  // namespace mv
