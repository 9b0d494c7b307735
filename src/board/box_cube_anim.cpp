#include "board/box_cube_anim.h"

#include <string>

#include "core/object.h"
#include "game/tags.h"

namespace mv {

Vec3 BoxCubeAnim::targetEuler(int b, int n, float r) const {
    if (b <= n) return {0, 0, r};
    if (b <= 2 * n) return {0, 270, r};
    return {90, r, 0};
}

Routine BoxCubeAnim::StopRotation() {
    co_await wait(0.5f);
    rotate = false;
    handBack();
}

void turnPlane(Object& plane, bool isReverse) {
    BoxCubeAnim* rotator = plane.getComponent<BoxCubeAnim>();
    // Its volume only reports contacts that begin: a plane still active would never count its cubes again.
    if (plane.activeSelf()) plane.setActive(false);
    plane.setActive(true);
    if (rotator) {
        rotator->isReverse = isReverse;
        rotator->setEnabled(true);
    }
    plane.setTag(std::string(tags::Plane));
}

}  // namespace mv
