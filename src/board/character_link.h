// What a cube level manager reads of, and does to, its character, kept in a file of its own so the manager
// needs only the character's name.
#pragma once

namespace mv {

class AutoPlayerMovement;

bool characterWalks(const AutoPlayerMovement& character);    // a step is under way
bool characterArrived(const AutoPlayerMovement& character);  // it stands on the goal
void switchOn(AutoPlayerMovement& character);

}  // namespace mv
