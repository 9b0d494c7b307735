#include "board/walker_neighbours.h"

namespace mv {

bool isStepNeighbour(int n, int from, int to) {
    if (n <= 0) return false;
    if (to == from + n || to == from - n) return true;
    const bool lastColumn = from % n == 0;
    const bool firstColumn = (from - 1) % n == 0;
    return (to == from - 1 && !firstColumn) || (to == from + 1 && !lastColumn);
}

bool isGoalNeighbour(int n, int from, int goal) {
    if (n <= 0) return false;
    if (goal == from - 1 || goal == from + n || goal == from - n) return true;
    return goal == from + 1 && from % n != 0;
}

}  // namespace mv
