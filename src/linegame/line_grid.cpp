#include "linegame/line_grid.h"

#include <cstdlib>

namespace mv {
namespace {

using linegrid::dotAt;
using linegrid::kColumns;
using linegrid::kRows;
using linegrid::kSegmentCount;

struct Tables {
    std::array<int, kSegmentCount> first{};
    std::array<int, kSegmentCount> second{};
};

// Each diagonal band walks its pair of rows in one direction, and the directions alternate band by band:
// the level files number the segments in this order.
constexpr Tables buildTables() {
    Tables t;
    int n = 0;
    const auto add = [&t, &n](int a, int b) {
        t.first[static_cast<size_t>(n)] = a;
        t.second[static_cast<size_t>(n)] = b;
        ++n;
    };
    for (int d = 1; d + kColumns <= kColumns * kRows; ++d) add(d, d + kColumns);
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column < kColumns; ++column) add(dotAt(row, column), dotAt(row, column) + 1);
    // Diagonals d -> d + 8: rows 4-5 from the right, 3-4 from the left, 2-3 from the right, 1-2 from the
    // left.
    for (int column = kColumns - 1; column >= 1; --column) add(dotAt(4, column), dotAt(4, column) + 8);
    for (int column = 1; column < kColumns; ++column) add(dotAt(3, column), dotAt(3, column) + 8);
    for (int column = kColumns - 1; column >= 1; --column) add(dotAt(2, column), dotAt(2, column) + 8);
    for (int column = 1; column < kColumns; ++column) add(dotAt(1, column), dotAt(1, column) + 8);
    // Diagonals d -> d + 6: the same four bands in the same alternation.
    for (int column = kColumns; column >= 2; --column) add(dotAt(4, column), dotAt(4, column) + 6);
    for (int column = 2; column <= kColumns; ++column) add(dotAt(3, column), dotAt(3, column) + 6);
    for (int column = kColumns; column >= 2; --column) add(dotAt(2, column), dotAt(2, column) + 6);
    for (int column = 2; column <= kColumns; ++column) add(dotAt(1, column), dotAt(1, column) + 6);
    return t;
}

constexpr Tables kTables = buildTables();

}  // namespace

const std::array<int, linegrid::kSegmentCount> ColliderIndex1 = kTables.first;
const std::array<int, linegrid::kSegmentCount> ColliderIndex2 = kTables.second;

namespace linegrid {

std::optional<SegmentDots> dotsOf(int segment) {
    if (segment < 1 || segment > kSegmentCount) return std::nullopt;
    const auto i = static_cast<size_t>(segment - 1);
    return SegmentDots{ColliderIndex1[i], ColliderIndex2[i]};
}

std::optional<int> segmentBetween(int dotA, int dotB) {
    for (int n = 1; n <= kSegmentCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        if ((ColliderIndex1[i] == dotA && ColliderIndex2[i] == dotB) ||
            (ColliderIndex1[i] == dotB && ColliderIndex2[i] == dotA))
            return n;
    }
    return std::nullopt;
}

}  // namespace linegrid
}  // namespace mv
