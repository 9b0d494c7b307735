#include "frontend/touch_sparks.h"

#include "core/camera.h"
#include "frontend/finger_trail.h"

namespace mv {

void Trail_particle::FixedUpdate() {
    const Input& input = world().input();
    if (!trail || input.touchCount() == 0 || input.touch(0).phase != TouchPhase::Began) return;
    const Camera* camera = world().mainCamera();
    if (!camera) return;
    // At depth 0 a perspective camera would put the copy inside itself, where nobody sees it; it appears
    // where the finger trail is drawn instead.
    const Vec3 at = camera->screenToWorldPoint(Vec3(input.touch(0).position, kTouchEffectDepth));
    clone = world().instantiate(trail, at, identityQuat()).handle();
}

}  // namespace mv
