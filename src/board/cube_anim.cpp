/*
 * Supplies a plane's end angles and a rotation stop with a half-second rest.
 */
#include "board/cube_anim.h"

namespace mv {

Vec3 CubeAnim::targetEuler(int b, int n, float r) const {
    if (b <= n) return {0, 0, r};
    return {0, 270, r};
}

Routine CubeAnim::StopRotation() {
    co_await wait(3.5f);
    rotate = false;
    co_await wait(0.5f);
    handBack();
}

}  // namespace mv
