#include "flatboard/flat_tiles.h"

#include "board/walker_neighbours.h"

namespace mv {

std::vector<int> markerTiles(int n, int tile) {
    std::vector<int> tiles;
    if (n <= 0) return tiles;
    const int count = n * n;
    if (tile < 1 || tile > count) return tiles;
    for (int t = 1; t <= count; ++t)
        if (isNeighbour(NeighbourRule::orthogonal, n, tile, t)) tiles.push_back(t);
    return tiles;
}

}  // namespace mv
