#include "core/ui_layout.h"

#include <cmath>

namespace mv {

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const Vec2 lo = glm::max(a.min(), b.min());
    // Rects that do not meet give a zero width or height here, since hi is held at or above lo.
    const Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiPlacement rootPlacement(Vec2 screen, float canvasScale) {
    return {{0.0f, 0.0f, screen.x, screen.y}, {}, canvasScale};
}

float canvasScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    // The logarithms below need positive ratios.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 4 by width and 1 by height at match 0.5 give 2^(2 - 1) = 2, where a plain average
    // would give 2.5.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace mv
