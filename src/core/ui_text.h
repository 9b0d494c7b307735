// A label on a canvas: lines of text drawn in the rect of its object.
#pragma once

#include <string>

#include "core/component.h"
#include "core/math.h"
#include "core/text_mesh.h"

namespace mv {

class Text : public Component {
public:
    std::string text;   // '\n' starts a new line
    int fontSize = 32;  // pixels at the canvas's reference resolution
    Vec4 color{1.0f};
    TextAnchor alignment = TextAnchor::middleCenter;  // where the block sits in the rect
    float lineSpacing = 1.0f;
    bool raycastTarget = false;
};

}  // namespace mv
