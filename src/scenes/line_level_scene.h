// The line-drawing puzzle's level scene "EndLess GameMode": the dot grid, the segments, the stroke drawer
// and the level controller, with the shell around them.
#pragma once

namespace mv {

class World;

void buildLineLevelScene(World& world);

}  // namespace mv
