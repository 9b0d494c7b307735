/*
 * Answers from the walker's own flags: checkTouch lasts from an accepted step to its arrival,
 * hasReached follows a goal reached in time.
 */
#include "board/character_link.h"

#include "board/auto_player_movement.h"

namespace mv {

bool characterWalks(const AutoPlayerMovement& character) {
    return character.checkTouch;
}

bool characterArrived(const AutoPlayerMovement& character) {
    return character.hasReached;
}

void switchOn(AutoPlayerMovement& character) {
    character.setEnabled(true);
}

}  // namespace mv
