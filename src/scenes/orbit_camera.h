// Builds the main camera of a cube scene with its orbit camera, and the "Wall" behind the cube where orbit
// drags begin.
#pragma once

#include "core/handle.h"
#include "core/math.h"

namespace mv {

class CubeRotation;
class MenuInputs;
class Transform;
class World;

struct OrbitCameraOptions {
    Vec3 position{0.0f, 6.0f, 9.0f};  // the starting view, looking at the target
    // The wall rides with the camera, always behind the cube: presses beside the cube hit it, presses on
    // the cube hit a face tile first.
    float wallDistance = 40.0f;
    float wallSize = 400.0f;
};

CubeRotation& buildOrbitCamera(World& world, Transform& target, Handle<MenuInputs> mi,
                               const OrbitCameraOptions& options = {});

}  // namespace mv
