// Where a UI element sits in its parent's rect. Lives next to the object's Transform, whose local scale
// still scales the element (about its pivot) and whose hierarchy gives the parent rect.
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "core/ui_layout.h"

namespace mv {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};  // fractions of the parent rect
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};                // fractions of this rect; the point anchoredPosition moves
    Vec2 anchoredPosition{0.0f};     // canvas units from the anchors' pivot point
    Vec2 sizeDelta{100.0f, 100.0f};  // canvas units added to the span between the anchors

    RectSpec spec() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    // Anchors at the parent's corners and no size of its own: the element covers its parent.
    void stretchToParent();

    // The rect as drawn this moment, in screen pixels.
    PixelRect screenRect() const;
};

// Placement of any object under a canvas: objects without a RectTransform fill their parent. Outside every
// canvas the screen plays the root at scale 1.
UiPlacement placementOf(const Object& object);

}  // namespace mv
