/*
 * Turns a stroke's two end points into the angle, size and centre of a box lying along it.
 */
#include "linegame/stroke_geometry.h"

#include <cmath>

namespace mv {

float strokeAngle(Vec3 start, Vec3 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    if (dx == 0.0f && dy == 0.0f) return 0.0f;
    const float angle = std::atan(std::fabs(dy) / std::fabs(dx)) * 57.29578f;
    // Start (0,0) to end (-1,1) gives atan(1), so 45, negated to -45.
    const bool opposite = (dx < 0.0f && dy > 0.0f) || (dx > 0.0f && dy < 0.0f);
    return opposite ? -angle : angle;
}

Vec2 strokeBoxSize(Vec3 start, Vec3 end) {
    return {glm::distance(start, end), kStrokeBoxWidth};
}

Vec3 strokeMidpoint(Vec3 start, Vec3 end) {
    return (start + end) * 0.5f;
}

}  // namespace mv
