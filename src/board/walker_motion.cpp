/*
 * Steps a point along a straight line and tests its arrival.
 */
#include "board/walker_motion.h"

#include <algorithm>

namespace mv {

Vec3 walkTowards(Vec3 at, Vec3 end, float duration) {
    const float gap = distance(at, end);
    const float step = duration > 0.0f ? 1.0f / duration : gap;
    // A zero gap returns `end` here, before the division.
    return step >= gap ? end : at + (end - at) * (step / gap);
}

bool hasArrived(Vec3 at, Vec3 end) {
    return distance(at, end) <= 1e-6f * std::max(1.0f, magnitude(end));
}

}  // namespace mv
