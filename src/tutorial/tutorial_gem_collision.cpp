#include "tutorial/tutorial_gem_collision.h"

#include "core/handle_actions.h"
#include "tutorial/tutorial_names.h"

namespace mv {

TutorialGemCollision::TutorialGemCollision()
    : GemCollision(
          GemPickupSettings{.counts = false, .secondPlayer = false, .rearms = false, .removeAfter = 0.2f}) {}

void TutorialGemCollision::pickedUp() {
    playState(Tap2Txt, tutorial_names::TutorialAnimRev);
}

}  // namespace mv
