#include "tutorial/tutorial_cube_rotation.h"

#include "core/handle_actions.h"
#include "core/input.h"
#include "core/world.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/tags.h"

namespace mv {

TutorialCubeRotation::TutorialCubeRotation() {
    view.xSpeed = 200;
    view.ySpeed = 100;
    view.yMinLimit = -360;
    view.yMaxLimit = 360;
}

bool TutorialCubeRotation::gateClosed() const {
    return world().input().isPointerOverUI();
}

void TutorialCubeRotation::dragStarted() {
    if (isTouched) return;
    isTouched = true;
    startRoutine(NextMenu());
}

void TutorialCubeRotation::beep() {
    if (world().prefs().getInt(keys::IsSound) <= 0 && arc) arc->playOneShot(Beep);
}

// The orbit step ends on its own once the player has tried it, even if the drag is over by then.
Routine TutorialCubeRotation::NextMenu() {
    co_await wait(1.0f);
    playState(SwipeTxt, states::TutorialAnimRev);
    beep();
    co_await wait(0.5f);
    setShown(Swipe, false);
    setShown(SwipeTxt, false);
    co_await wait(1.5f);
    playState(SwipeTxt2, states::TutorialAnimRev);
    beep();
    co_await wait(0.5f);
    world().prefs().setInt(keys::Tutorial, 2);
    world().reloadScene();
}

}  // namespace mv
