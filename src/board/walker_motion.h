// A character's walk between tiles, frame by frame: a fixed distance a frame, whatever the time scale.
#pragma once

#include "core/math.h"

namespace mv {

// The position one frame on: 1 / duration units straight towards `end`, landing on it exactly in the last
// frame rather than a rounding error short of it; a duration of 0 or less lands at once.
Vec3 walkTowards(Vec3 at, Vec3 end, float duration);

// The walk has arrived: float sums never meet the tile centre exactly, so a millionth of its size is allowed.
bool hasArrived(Vec3 at, Vec3 end);

}  // namespace mv
