/*
 * Creates the tagged camera object, sets its clear colour and returns the component, so the caller
 * can still place it.
 */
#include "scenes/main_camera.h"

#include <string>

#include "core/camera.h"
#include "core/object.h"
#include "core/world.h"
#include "game/tags.h"

namespace mv {

Camera& addMainCamera(World& world, Vec4 background) {
    Object& o = world.createObject("Main Camera");
    o.setTag(std::string(tags::MainCamera));
    Camera& camera = o.addComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

}  // namespace mv
