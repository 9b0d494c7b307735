// The flat boards' tutorial on screen: the header with the move count, the step texts under the cube, the
// obstacle popup with Yes and No for the character, and the end panel whose Start opens the first flat
// board. Buttons are named after their handlers, so scripts can click them by name.
#pragma once

#include "core/handle.h"

namespace mv {

class Text;
class Tutorial2Manager;
class Tutorial2PlayerMovement;
class World;

// Fills the manager's step texts and the character's `MovesTxt`, `ObsPopup` and `GameOver`.
void buildBoardTutorialUi(World& world, Tutorial2Manager& manager, Tutorial2PlayerMovement& walker);

}  // namespace mv
