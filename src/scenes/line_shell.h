// The shell of the line-drawing puzzle's level scene: the start prompt, the button bar, the home and skip
// dialogs and `StartGame`, which wakes the level controller and the stroke drawer it is given.
#pragma once

#include "core/handle.h"

namespace mv {

class DrawLine2;
class LevelManager;
class World;

struct LineLevelParts {
    Handle<LevelManager> manager;  // starts disabled; the shell enables it
    Handle<DrawLine2> drawer;
};

void buildLineShell(World& world, const LineLevelParts& parts);

}  // namespace mv
