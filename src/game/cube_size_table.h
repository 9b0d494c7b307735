// Board sizes by "CurrentLevel": every component that needs N or a count derived from it reads it here.
#pragma once

#include <optional>

namespace mv {

struct CubeSizeRow {
    int n = 0;              // cubes along an edge (`DivCubes`)
    int tileCount = 0;      // N x N tiles a face, cubes a plane (`TotalCount`, `TotalCubes`)
    int menuCubeCount = 0;  // 2N, the vertical planes of a self-turning menu cube
    int startTile = 0;      // the character's first top tile (`PlayerPos`)

    int goalTile() const { return n * (n - 1) + 1; }
    int planeCount() const { return 3 * n; }
};

namespace CubeSizeTable {

inline constexpr int kRowCount = 5;

// Rows 1..kRowCount; none outside. Row 5 has no cube scene.
std::optional<CubeSizeRow> row(int currentLevel);
// The row of a cube of edge n; 0 when no row has that edge.
int rowOfEdge(int n);

}  // namespace CubeSizeTable
}  // namespace mv
