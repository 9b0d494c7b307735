#include "tutorial/tutorial_cube_rotation.h"

namespace mv {

TutorialCubeRotation::TutorialCubeRotation() = default;

}  // namespace mv
