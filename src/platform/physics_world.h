// The game's own collision world: oriented boxes and spheres, a broadphase, triggers and rays.
#pragma once

#include <memory>

#include "core/physics.h"

namespace mv {

std::unique_ptr<PhysicsEngine> makePhysicsEngine();

}  // namespace mv
