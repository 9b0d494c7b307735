/*
 * Judges the level from the marks and the solution list alone, with no access to the store or the
 * scene. The marks are read through range-checked accessors, so a bad segment number counts as
 * neither drawn nor in the solution.
 */
#include "linegame/line_win_test.h"

namespace mv {
namespace {

bool inRange(int segment) {
    return segment >= 1 && segment <= linegrid::kSegmentCount;
}

}  // namespace

bool SegmentMarks::isDrawn(int segment) const {
    return inRange(segment) && drawn[static_cast<size_t>(segment - 1)];
}

bool SegmentMarks::isInSolution(int segment) const {
    return inRange(segment) && inSolution[static_cast<size_t>(segment - 1)];
}

bool isLevelWon(std::span<const int> hintIndex, const SegmentMarks& marks) {
    size_t count = 0;
    for (int s : hintIndex)
        if (marks.isInSolution(s) && marks.isDrawn(s)) ++count;
    // Solution {3, 9} with only 3 drawn counts 1 of 2 and fails; an empty solution is never a win.
    if (hintIndex.empty() || count != hintIndex.size()) return false;
    for (int n = 1; n <= linegrid::kSegmentCount; ++n)
        if (!marks.isInSolution(n) && marks.isDrawn(n)) return false;
    return true;
}

std::optional<int> nextHintSegment(std::span<const int> hintIndex, const SegmentMarks& marks) {
    for (int s : hintIndex)
        if (marks.isInSolution(s) && !marks.isDrawn(s)) return s;
    return std::nullopt;
}

}  // namespace mv
