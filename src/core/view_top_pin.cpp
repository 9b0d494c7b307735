/*
 * Recomputes just the object's y from the camera: camera y 2, orthographicSize 5 and belowTop 1
 * give 6.
 */
#include "core/view_top_pin.h"

#include "core/camera.h"
#include "core/object.h"

namespace mv {

void ViewTopPin::pin() {
    const Camera* c = camera.get();
    if (!c || !c->orthographic) return;
    Vec3 p = transform().position();
    p.y = c->transform().position().y + c->orthographicSize - belowTop;
    transform().setPosition(p);
}

}  // namespace mv
