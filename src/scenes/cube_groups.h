// Which surface cube of a board carries which group tag, in the order the tag search returns them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/blue_count_table.h"

namespace mv {

struct SurfaceCube {
    int x = 0, y = 0, z = 0;  // lattice indexes 0..n-1
    std::string_view tag;
};

// Every surface cube of an n-cube once, group by group in table order and each group in member order.
// Groups take the cubes whose place fits their name first (corners, edges, face cubes; the most central and
// the highest first), "Rest" what is left. Cubes no group takes are tagged "Cube" at once, so every plane
// can still gather its slice.
std::vector<SurfaceCube> surfaceCubes(int n, std::span<const CubeGroup> groups);

// The single-player scene's groups for a board of edge n (3..6); empty for other sizes.
std::span<const CubeGroup> singlePlayerGroups(int n);

}  // namespace mv
