// The arithmetic of UI rects: screen pixels, origin bottom left.
//
// An element's layout rect sits in its parent's layout rect by anchors, pivot, anchored position and size
// delta (in canvas units, times the canvas scale). Scales then act like a hierarchy: each object scales its
// subtree about its own pivot, so a popping dialog grows its children with it.
#pragma once

#include <algorithm>

#include "core/math.h"

namespace mv {

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at fractions (0..1) of the rect: (0, 0) bottom left, (1, 1) top right.
    Vec2 pointAt(Vec2 fraction) const { return min() + size() * fraction; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const PixelRect&) const = default;
};

PixelRect intersect(const PixelRect& a, const PixelRect& b);

// Anchors, pivot, anchored position and size delta of one element; see RectTransform.
struct RectSpec {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    // Fills the parent: what an object without a RectTransform does inside a canvas.
    static RectSpec stretch() { return {Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(0.0f)}; }
};

// Maps layout pixels to drawn pixels: p -> p * scale + offset.
struct UiMapping {
    Vec2 scale{1.0f};
    Vec2 offset{0.0f};

    Vec2 apply(Vec2 p) const { return p * scale + offset; }
    PixelRect apply(const PixelRect& r) const {
        const Vec2 a = apply(r.min());
        const Vec2 b = apply(r.max());
        const Vec2 lo = glm::min(a, b);
        const Vec2 hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// Where one element is: its unscaled layout rect and the mapping its ancestors' and its own scales make.
struct UiPlacement {
    PixelRect layout;
    UiMapping mapping;
    float canvasScale = 1.0f;  // pixels per canvas unit

    PixelRect drawn() const { return mapping.apply(layout); }
    // Drawn pixels per canvas unit along each axis: what a drag of one pixel moves an anchored position.
    Vec2 pixelsPerUnit() const { return mapping.scale * canvasScale; }
};

// The root of a canvas on a screen of `screen` pixels.
UiPlacement rootPlacement(Vec2 screen, float canvasScale);
// A child placed by `spec` with the object's local scale. Inline, as the UI walk of every frame places
// each element.
inline UiPlacement placeChild(const UiPlacement& parent, const RectSpec& spec, Vec2 localScale) {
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
    child.mapping.offset = parent.mapping.apply(pivotPoint - pivotPoint * k);
    return child;
}

// Pixels per canvas unit for a reference resolution: match 0 follows the width, 1 the height, and values
// between blend the two geometrically.
float canvasScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

}  // namespace mv
