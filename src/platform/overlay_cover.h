// Which parts of the screen overlay need drawing: an item wholly under a later opaque one shows no pixel,
// and nothing the cameras draw under an opaque one shows either.
#pragma once

#include <vector>

#include "core/math.h"

namespace mv {

// One overlay item as drawn: its rectangle in pixels (x, y, width, height), and whether it replaces every
// pixel it covers (a plain colour of full alpha). Empty rectangles draw nothing.
struct CoverItem {
    Vec4 rect{0.0f};
    bool opaque = false;
};

// For each item in drawing order, whether a single later opaque item covers all of its rectangle.
std::vector<bool> hiddenUnderLater(const std::vector<CoverItem>& items);

}  // namespace mv
