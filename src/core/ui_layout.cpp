/*
 * Lays out rects from the root down: rootPlacement covers the screen, and placeChild derives a
 * child from its parent's unscaled layout and from the mapping that gathers the scales above it.
 */
#include "core/ui_layout.h"

#include <cmath>

namespace mv {

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const Vec2 lo = glm::max(a.min(), b.min());
    // Rects that do not meet give a zero width or height here, since hi is held at or above lo.
    const Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

PixelRect UiMapping::apply(const PixelRect& r) const {
    const Vec2 a = apply(r.min());
    // A negative scale swaps the corners, so they are sorted again below.
    const Vec2 b = apply(r.max());
    const Vec2 lo = glm::min(a, b);
    const Vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiPlacement rootPlacement(Vec2 screen, float canvasScale) {
    return {{0.0f, 0.0f, screen.x, screen.y}, {}, canvasScale};
}

UiPlacement placeChild(const UiPlacement& parent, const RectSpec& spec, Vec2 localScale) {
    const float s = parent.canvasScale;
    const Vec2 anchorLo = parent.layout.pointAt(spec.anchorMin);
    const Vec2 anchorHi = parent.layout.pointAt(spec.anchorMax);
    const Vec2 size = anchorHi - anchorLo + spec.sizeDelta * s;
    const Vec2 anchorPivot = glm::mix(anchorLo, anchorHi, spec.pivot);
    const Vec2 pivotPoint = anchorPivot + spec.anchoredPosition * s;
    const Vec2 lo = pivotPoint - size * spec.pivot;

    UiPlacement child;
    child.layout = {lo.x, lo.y, size.x, size.y};
    child.canvasScale = s;
    // Scaling about the pivot, then the parent's mapping: p -> parent((p - pivot) * k + pivot).
    const Vec2 k = localScale;
    child.mapping.scale = parent.mapping.scale * k;
    // Under an identity parent, pivot 100 and k 2 give offset -100: point 100 stays at 100 and 110
    // goes to 120.
    child.mapping.offset = parent.mapping.apply(pivotPoint - pivotPoint * k);
    return child;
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
