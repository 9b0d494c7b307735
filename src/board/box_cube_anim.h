// Turns one plane of a playable cube by a quarter turn in the direction its caller chose.
#pragma once

#include "board/plane_rotator.h"

namespace mv {

class Object;

class BoxCubeAnim : public PlaneRotator {
public:
    using PlaneRotator::checkTouch;
    bool isReverse = false;  // set by the caller just before enabling

protected:
    float quarterTurn() const override { return isReverse ? -90.0f : 90.0f; }
    Vec3 targetEuler(int b, int n, float r) const override;
    Routine StopRotation() override;
};

// The turn request of the plane protocol: activate the plane, set the direction, enable its rotator, tag it.
// A plane still holding its last turn's cubes starts afresh, so the request is never swallowed.
void turnPlane(Object& plane, bool isReverse);

}  // namespace mv
