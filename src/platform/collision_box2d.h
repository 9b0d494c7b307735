// Boxes in the x-y plane, for the flat triggers of the line game.
#pragma once

#include "core/math.h"
#include "platform/collision_shapes.h"

namespace mv {

struct Box2 {
    Vec2 center{0.0f};
    Vec2 axisX{1.0f, 0.0f};  // unit; the box's y axis is this turned a quarter anticlockwise
    Vec2 half{0.5f};

    Vec2 axisY() const { return {-axisX.y, axisX.x}; }
};

// Bounds in the x-y plane; z is zero.
Aabb bounds(const Box2& box);

// True when the boxes interpenetrate by more than kContactSlop.
bool overlaps(const Box2& a, const Box2& b);

}  // namespace mv
