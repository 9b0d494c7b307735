// The scene's one camera, under the name and tag by which the game finds it, clearing to `background`.
#pragma once

#include "core/math.h"

namespace mv {

class Camera;
class World;

Camera& addMainCamera(World& world, Vec4 background);

}  // namespace mv
