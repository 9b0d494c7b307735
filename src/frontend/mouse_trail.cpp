/*
 * Each frame the cursor object moves to its distance along the pointer's ray; without a main
 * camera it stays where it was.
 */
#include "frontend/mouse_trail.h"

#include "core/camera.h"
#include "core/object.h"
#include "core/world.h"

namespace mv {

void mouseTrail::ObjectFollowCursor() {
    Object* cursor = cursorObject.get();
    const Camera* camera = world().mainCamera();
    if (!cursor || !camera) return;
    const Ray ray = camera->screenPointToRay(world().input().pointerPosition());
    cursor->transform().setPosition(ray.origin + distance * ray.direction);
}

}  // namespace mv
