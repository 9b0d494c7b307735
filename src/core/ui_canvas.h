// The root of a screen-space user interface: everything under it is laid out in canvas units at its
// reference resolution and scaled to the window.
#pragma once

#include "core/component.h"
#include "core/math.h"
#include "core/ui_layout.h"

namespace mv {

class Canvas : public Component {
public:
    Vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.0f;  // 0 keeps the reference width across the window, 1 the height
    int sortingOrder = 0;             // higher canvases draw over lower ones and take input first

    float scaleFactor() const;
    UiPlacement rootPlacement() const;

protected:
    void attached() override;
    void detached() override;
};

// The outermost canvas above (or on) the object; a canvas inside another lays out as a plain element.
Canvas* rootCanvasOf(const Object& object);

}  // namespace mv
