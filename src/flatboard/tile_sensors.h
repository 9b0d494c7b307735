// The layers a flat board's sensors give their own object from a collider that stays in their trigger.
#pragma once

#include <optional>

namespace mv {

// A tile under an obstacle cannot be tapped; under anything else it is free.
int checkObstacleLayer(int otherLayer);

// An obstacle held by an arm can be held; one on a neutral sensor object is inert; anything else leaves
// its layer as it is.
std::optional<int> obstacleTapLayer(int otherLayer);

}  // namespace mv
