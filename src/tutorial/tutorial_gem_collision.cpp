/*
 * Makes the gem a one-time pickup that counts nothing and, when taken, plays the leaving animation
 * of the tap hint.
 */
#include "tutorial/tutorial_gem_collision.h"

#include "core/handle_actions.h"
#include "game/animation_states.h"
#include "game/tags.h"

namespace mv {

TutorialGemCollision::TutorialGemCollision()
    : GemCollision(
          GemPickupSettings{.counts = false, .secondPlayer = false, .rearms = false, .removeAfter = 0.2f}) {}

void TutorialGemCollision::pickedUp() {
    playState(Tap2Txt, states::TutorialAnimRev);
}

}  // namespace mv
