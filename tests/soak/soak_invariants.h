// What must hold in any world between gestures, whatever was pressed: the boards whole, the sensors right,
// the transforms finite, the stored counters in range. Each fault is one line naming what and where.
#pragma once

#include <string>
#include <vector>

#include "core/world.h"

namespace mv::soak {

// Every small cube of every board on its lattice point, at right angles, under the board's cube body, one
// cube a point, and no plane holding a cube; every top tile's sensor naming the cube under it.
std::vector<std::string> boardFaults(const World& world);
// Any position, rotation or scale that is not a finite number.
std::vector<std::string> transformFaults(const World& world);
// Stored counters below zero or outside the values the game gives them.
std::vector<std::string> storeFaults(const PreferenceStore& prefs);
// A cube scene's "CurrentLevel" other than its own row, or a "Levels" that is not one of its levels; a
// tutorial's "CurrentLevel" other than the smallest cube's.
std::vector<std::string> sceneKeyFaults(World& world);

// On a flat board: "CurrentIndex" other than the tile the character stands on (while it stands), the game
// held at time scale 0 with no popup open, a free tile tappable under an obstacle or covered with none on it.
std::vector<std::string> flatBoardFaults(World& world);

std::vector<std::string> allFaults(World& world);

}  // namespace mv::soak
