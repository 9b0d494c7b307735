#include "game/cube_size_table.h"

#include <array>

namespace mv::CubeSizeTable {
namespace {

constexpr CubeSizeRow rowFor(int n) {
    return {n, n * n, 2 * n, n};
}

// Row r has n = r + 2, so row 2 is {4, 16, 8, 4}.
constexpr std::array<CubeSizeRow, kRowCount> kRows = {rowFor(3), rowFor(4), rowFor(5), rowFor(6), rowFor(7)};

}  // namespace

std::optional<CubeSizeRow> row(int currentLevel) {
    if (currentLevel < 1 || currentLevel > kRowCount) return std::nullopt;
    return kRows[static_cast<std::size_t>(currentLevel - 1)];
}

int rowOfEdge(int n) {
    for (int r = 1; r <= kRowCount; ++r)
        if (kRows[static_cast<std::size_t>(r - 1)].n == n) return r;
    return 0;
}

}  // namespace mv::CubeSizeTable
