#include "scenes/line_level_layout.h"

#include "linegame/line_grid.h"

namespace mv::linelayout {
namespace {

// Along a diagonal, this far from its first dot the trigger is as far from the crossing diagonal as from
// the straight segments beside it.
constexpr float kDiagonalMark = 0.28f;

}  // namespace

Vec3 dotPosition(int dot) {
    const int column = linegrid::columnOf(dot);
    const int row = linegrid::rowOf(dot);
    const float middleColumn = (linegrid::kColumns + 1) * 0.5f;
    const float middleRow = (linegrid::kRows + 1) * 0.5f;
    return {(static_cast<float>(column) - middleColumn) * kSpacing,
            kGridCentreY - (static_cast<float>(row) - middleRow) * kSpacing, 0.0f};
}

Vec3 segmentMarkPosition(int segment) {
    const auto dots = linegrid::dotsOf(segment);
    if (!dots) return Vec3(0.0f);
    const Vec3 a = dotPosition(dots->first);
    const Vec3 b = dotPosition(dots->second);
    const bool diagonal = linegrid::rowOf(dots->first) != linegrid::rowOf(dots->second) &&
                          linegrid::columnOf(dots->first) != linegrid::columnOf(dots->second);
    return a + (b - a) * (diagonal ? kDiagonalMark : 0.5f);
}

}  // namespace mv::linelayout
