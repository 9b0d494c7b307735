// Builds the main camera of a cube scene with its orbit camera, and the "Wall" behind the cube where orbit
// drags begin; a scene with a second orbiting camera builds that one's camera and wall the same way.
#pragma once

#include <string>
#include <string_view>

#include "core/camera.h"
#include "core/handle.h"
#include "core/math.h"
#include "game/tags.h"

namespace mv {

class CubeRotation;
class MenuInputs;
class Object;
class Transform;
class World;

struct OrbitCameraOptions {
    Vec3 position{0.0f, 6.0f, 9.0f};  // the starting view, looking at the target
    // The wall rides with the camera, always behind the cube: presses beside the cube hit it, presses on
    // the cube hit a face tile first.
    float wallDistance = 40.0f;
    float wallSize = 400.0f;
    std::string_view wallTag = tags::Wall;
    ViewRect viewport;  // the part of the screen the camera draws and its presses come from
};

// A camera object looking at the target from the options' position, with its wall; no orbit component.
Object& buildOrbitEye(World& world, const std::string& name, Transform& target,
                      const OrbitCameraOptions& options = {});

// The main camera with its `CubeRotation`.
CubeRotation& buildOrbitCamera(World& world, Transform& target, Handle<MenuInputs> mi,
                               const OrbitCameraOptions& options = {});

}  // namespace mv
