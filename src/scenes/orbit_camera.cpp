#include "scenes/orbit_camera.h"

#include "board/cube_rotation.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/physics.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"
#include "game/tags.h"

namespace mv {

CubeRotation& buildOrbitCamera(World& world, Transform& target, Handle<MenuInputs> mi,
                               const OrbitCameraOptions& options) {
    Object& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag(std::string(tags::MainCamera));
    cameraObject.transform().setPosition(options.position);
    cameraObject.transform().lookAt(target.position());
    cameraObject.addComponent<Camera>();

    AudioSource& source = cameraObject.addComponent<AudioSource>();
    source.playOnAwake = false;

    CubeRotation& orbit = cameraObject.addComponent<CubeRotation>();
    orbit.target = target.handle();
    orbit.mi = mi;
    orbit.arc = handleOf(source);
    orbit.buttonSound = world.audio().clip(clip_names::kClick);

    Object& wall = world.createObject(std::string(tags::Wall), &cameraObject.transform());
    wall.setTag(std::string(tags::Wall));
    wall.transform().setLocalPosition(Vec3(0.0f, 0.0f, -options.wallDistance));
    wall.transform().setLocalRotation(identityQuat());
    BoxCollider& box = wall.addComponent<BoxCollider>();
    box.size = Vec3(options.wallSize, options.wallSize, 0.1f);
    return orbit;
}

}  // namespace mv
