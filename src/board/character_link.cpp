#include "board/character_link.h"

#include "board/character_walker.h"

namespace mv {

bool characterWalks(const CharacterWalker& character) {
    return character.checkTouch;
}

bool characterArrived(const CharacterWalker& character) {
    return character.hasReached;
}

void switchOn(CharacterWalker& character) {
    character.setEnabled(true);
}

}  // namespace mv
