// What a cube level manager reads of, and does to, its character, kept in a file of its own so the manager
// needs only the character's name.
#pragma once

namespace mv {

class CharacterWalker;

bool characterWalks(const CharacterWalker& character);    // a step is under way
bool characterArrived(const CharacterWalker& character);  // it stands on the goal
void switchOn(CharacterWalker& character);

}  // namespace mv
