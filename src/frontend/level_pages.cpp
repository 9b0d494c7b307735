/*
 * Maps levels to scroll positions and scroll bar values to dots by fixed thresholds.
 */
#include "frontend/level_pages.h"

namespace mv {

std::optional<float> levelPagePosition(int level) {
    if (level < 1 || level > kSelectableLevels) return std::nullopt;
    if (level <= 7) return 0.0f;
    if (level <= 14) return 0.25f;
    if (level <= 21) return 0.5f;
    if (level <= 28) return 0.75f;
    return 1.0f;
}

int pageDot(float barValue) {
    // The second page, at 0.25, still lights dot 0; 0.5 lights dot 1.
    if (barValue < 0.3f) return 0;
    if (barValue <= 0.6f) return 1;
    if (barValue <= 0.9f) return 2;
    return 3;
}

}  // namespace mv
