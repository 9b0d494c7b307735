// The line puzzle's win test and hint choice over the per-segment marks.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "linegame/line_grid.h"

namespace mv {

// Index segment - 1: drawn ("Line" + n) and part of the solution ("CheckValue" + n).
struct SegmentMarks {
    std::array<bool, linegrid::kSegmentCount> drawn{};
    std::array<bool, linegrid::kSegmentCount> inSolution{};

    bool isDrawn(int segment) const;
    bool isInSolution(int segment) const;
};

// Every solution entry drawn and nothing drawn outside the solution. A segment listed twice counts twice.
bool isLevelWon(std::span<const int> hintIndex, const SegmentMarks& marks);

// The solution segment with the lowest ordinal that is not drawn yet.
std::optional<int> nextHintSegment(std::span<const int> hintIndex, const SegmentMarks& marks);

}  // namespace mv
