// The pages of the level-select grid: seven levels a page, five scroll positions, four page dots.
#pragma once

#include <optional>

namespace mv {

inline constexpr int kSelectableLevels = 34;
inline constexpr int kPageDots = 4;

// The horizontal scroll position that shows the page of `level`; none outside 1..34.
std::optional<float> levelPagePosition(int level);

// The one page dot lit for a scroll bar value: the first dot stands for the first two pages.
int pageDot(float barValue);

}  // namespace mv
