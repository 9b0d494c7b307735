// The tiles of a flat board of N x N, numbered 1..N x N row by row. A step goes to the tile before or after
// in the same row, or the one above or below: isNeighbour(NeighbourRule::orthogonal, ...) decides a tap.
#pragma once

#include <vector>

namespace mv {

// The tiles whose markers light up around `tile`, in ascending order: its step neighbours on the board,
// never the next row's first tile from a row end nor the row before's last from a row start. None for a
// tile off the board.
std::vector<int> markerTiles(int n, int tile);

}  // namespace mv
