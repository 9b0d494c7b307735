// Builds the main menu's rank screen: a hidden panel on the canvas with the counting total, the current and
// next rank, the next threshold, a progress bar and a Close button. The panel carries the `RankScreen`;
// a menu button calls its `OnRankClick`.
#pragma once

#include "core/handle.h"

namespace mv {

class Object;
class World;

Handle<Object> buildRankScreen(World& world, Object& canvas);

}  // namespace mv
