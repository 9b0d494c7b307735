// Turns one vertical plane of a self-turning cube: always the same way, slowly, with a rest before the
// hand-back.
#pragma once

#include "board/plane_rotator.h"

namespace mv {

class CubeAnim : public PlaneRotator {
protected:
    float quarterTurn() const override { return 90.0f; }
    // Only the two vertical groups: every plane above N turns like N+1..2N.
    Vec3 targetEuler(int b, int n, float r) const override;
    Routine StopRotation() override;
};

}  // namespace mv
