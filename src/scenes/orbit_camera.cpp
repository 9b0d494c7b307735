/*
 * Builds a camera in two stages. The first makes the eye, aims it at the target's current position
 * and hangs a thin box collider in front of it as the drag wall; the second adds the tag, the
 * click sound and the orbit component, linked by handles.
 */
#include "scenes/orbit_camera.h"

#include "board/cube_rotation.h"
#include "core/audio.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "frontend/menu_inputs.h"

namespace mv {

Object& buildOrbitEye(World& world, const std::string& name, Transform& target,
                      const OrbitCameraOptions& options) {
    Object& cameraObject = world.createObject(name);
    cameraObject.transform().setPosition(options.position);
    // Needs the position set first, since the direction is worked out from where the camera
    // stands.
    cameraObject.transform().lookAt(target.position());
    cameraObject.addComponent<Camera>().rect = options.viewport;

    Object& wall = world.createObject(std::string(options.wallTag), &cameraObject.transform());
    wall.setTag(std::string(options.wallTag));
    // Negative z is ahead of the camera. With the defaults the wall stands 40 units off, while a
    // target at the origin is about 10.8 from (0, 6, 9).
    wall.transform().setLocalPosition(Vec3(0.0f, 0.0f, -options.wallDistance));
    wall.transform().setLocalRotation(identityQuat());
    BoxCollider& box = wall.addComponent<BoxCollider>();
    box.size = Vec3(options.wallSize, options.wallSize, 0.1f);
    return cameraObject;
}

CubeRotation& buildOrbitCamera(World& world, Transform& target, Handle<MenuInputs> mi,
                               const OrbitCameraOptions& options) {
    Object& cameraObject = buildOrbitEye(world, "Main Camera", target, options);
    cameraObject.setTag(std::string(tags::MainCamera));

    AudioSource& source = cameraObject.addComponent<AudioSource>();
    source.playOnAwake = false;

    CubeRotation& orbit = cameraObject.addComponent<CubeRotation>();
    orbit.target = target.handle();
    orbit.mi = mi;
    orbit.arc = handleOf(source);
    orbit.buttonSound = world.audio().clip(clip_names::kClick);
    return orbit;
}

}  // namespace mv
