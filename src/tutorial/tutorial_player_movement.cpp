#include "tutorial/tutorial_player_movement.h"

namespace mv {

TutorialPlayerMovement::TutorialPlayerMovement() : CharacterWalker(WalkerSettings{}) {}

}  // namespace mv
