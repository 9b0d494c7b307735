#include "board/walker_neighbours.h"

#include <cstdlib>

namespace mv {
namespace {

// Both tiles lie on the face: past its last tile the rows would run on into a face that is not there.
bool isEightWayNeighbour(int n, int from, int to) {
    if (n <= 0 || from < 1 || to < 1 || from == to) return false;
    const long long tiles = static_cast<long long>(n) * n;
    if (from > tiles || to > tiles) return false;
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

// The character's tile comes from the store and may be any int: the sums are taken wide, so none wraps.
bool isStepNeighbour(int n, int from, int to) {
    if (n <= 0) return false;
    const long long f = from, t = to;
    if (t == f + n || t == f - n) return true;
    const bool lastColumn = f % n == 0;
    const bool firstColumn = (f - 1) % n == 0;
    return (t == f - 1 && !firstColumn) || (t == f + 1 && !lastColumn);
}

bool isGoalNeighbour(int n, int from, int goal) {
    if (n <= 0) return false;
    const long long f = from, g = goal;
    if (g == f - 1 || g == f + n || g == f - n) return true;
    return g == f + 1 && f % n != 0;
}

}  // namespace mv
