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

    // ---- read by tests ----
    bool touched() const { return isTouched; }

protected:
    bool gateClosed() const override;
    bool startOverUiRefused() const override { return false; }
    void dragStarted() override;
    bool resetClicks() const override { return false; }

private:
    Routine NextMenu();
    void beep();

    bool isTouched = false;  // the first press on the wall happened in this scene
};

}  // namespace mv
