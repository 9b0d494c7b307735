// Where a drawn stroke's trigger box lies: along the stroke, as long as the stroke, over its middle.
#pragma once

#include "core/math.h"

namespace mv {

inline constexpr float kStrokeBoxWidth = 0.1f;

// Degrees about z that lay the box along the stroke: 0 horizontal, 90 vertical, negative when the ends
// run up-left or down-right. A stroke of no length gets 0, so a tap leaves a box with a sound pose.
float strokeAngle(Vec3 start, Vec3 end);
Vec2 strokeBoxSize(Vec3 start, Vec3 end);
Vec3 strokeMidpoint(Vec3 start, Vec3 end);

}  // namespace mv
