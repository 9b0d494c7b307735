// Which parts of the screen overlay need drawing: an item wholly under a later opaque one shows no pixel,
// nothing the cameras draw under an opaque one shows either, and an unchanged opaque one need not be drawn
// again where the last picture is kept.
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

// For each item, whether a window that keeps its last picture already shows its pixels as this frame would
// draw them: an opaque item that looks as it did, in the same place (`unchanged`), under no later item that
// changed and overlaps it now or did in the last frame (`before`: the rectangle each item had then).
std::vector<bool> keptFromLastFrame(const std::vector<CoverItem>& items, const std::vector<Vec4>& before,
                                    const std::vector<bool>& unchanged);

// Whether one of `covers` holds all of `rect`.
bool insideAny(const std::vector<CoverItem>& covers, Vec4 rect);

}  // namespace mv
