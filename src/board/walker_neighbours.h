// Which top tiles a character may step to: the four orthogonal neighbours of its tile on rows of n tiles,
// never a diagonal tile, and never across the end of a row.
#pragma once

namespace mv {

bool isStepNeighbour(int n, int from, int to);

// The goal is reached from the tile before it, the tiles above and below it, and the tile after it unless
// that one ends a row.
bool isGoalNeighbour(int n, int from, int goal);

}  // namespace mv
