// The tutorial's orbit camera: the level's orbit without the in-level menu gate; the first drag on the
// "Wall" collider ends the orbit step.
#pragma once

#include "board/cube_rotation.h"

namespace mv {

class TutorialCubeRotation : public CubeRotation {
public:
    TutorialCubeRotation();

    Handle<Object> Swipe, SwipeTxt, SwipeTxt2;  // the orbit hint
    AudioClip Beep;
};

}  // namespace mv
