/*
 * Sizes the camera by whichever view dimension needs more height.
 */
#include "core/orthographic_fit.h"

#include <algorithm>

#include "core/camera.h"
#include "core/object.h"

namespace mv {

float OrthographicFit::sizeFor(Vec2 view, float aspect) {
    if (!(aspect > 0.0f)) return view.y * 0.5f;
    // A 10 x 10 view at aspect 0.5 gives max(5, 10) = 10.
    return std::max(view.y * 0.5f, view.x * 0.5f / aspect);
}

void OrthographicFit::fit() {
    if (Camera* camera = object().getComponent<Camera>())
        camera->orthographicSize = sizeFor(view, camera->aspect());
}

}  // namespace mv
