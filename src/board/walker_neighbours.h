// Which tiles count as next to a character's tile on rows of n tiles. A row never wraps into the next.
#pragma once

namespace mv {

enum class NeighbourRule {
    orthogonal,    // the tiles before and after it in its row, and above and below it
    eightWay,      // those and the four diagonal tiles
    goalApproach,  // the goal's rule: before it, above and below it, and after it unless it ends a row
};

bool isNeighbour(NeighbourRule rule, int n, int from, int to);

// The four orthogonal neighbours, never a diagonal tile, and never across the end of a row.
bool isStepNeighbour(int n, int from, int to);

// The goal is reached from the tile before it, the tiles above and below it, and the tile after it unless
// that one ends a row.
bool isGoalNeighbour(int n, int from, int goal);

}  // namespace mv
