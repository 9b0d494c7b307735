#include "board/walker_neighbours.h"

#include <cstdlib>

namespace mv {
namespace {

bool isEightWayNeighbour(int n, int from, int to) {
    if (n <= 0 || from < 1 || to < 1 || from == to) return false;
    const int rows = (to - 1) / n - (from - 1) / n;
    const int columns = (to - 1) % n - (from - 1) % n;
    return std::abs(rows) <= 1 && std::abs(columns) <= 1;
}

}  // namespace

bool isNeighbour(NeighbourRule rule, int n, int from, int to) {
    switch (rule) {
        case NeighbourRule::orthogonal:
            return isStepNeighbour(n, from, to);
        case NeighbourRule::eightWay:
            return isEightWayNeighbour(n, from, to);
        case NeighbourRule::goalApproach:
            return isGoalNeighbour(n, from, to);
    }
    return false;
}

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
