// Something a canvas draws in its object's rect: an image or a text.
#pragma once

#include "core/component.h"
#include "core/math.h"

namespace mv {

class Graphic : public Component {
public:
    Vec4 color{1.0f};           // alpha below 1 blends; CanvasGroups above multiply their alpha in
    bool raycastTarget = true;  // takes presses, and hides what lies under it from them
};

}  // namespace mv
