// A label on a canvas: lines of text placed in the rect of its object.
#pragma once

#include <string>

#include "core/math.h"
#include "core/text_mesh.h"
#include "core/ui_graphic.h"

namespace mv {

class Text : public Graphic {
public:
    std::string text;                                 // '\n' starts a new line
    int fontSize = 32;                                // pixels at the canvas's reference resolution
    TextAnchor alignment = TextAnchor::middleCenter;  // where the block sits in the rect; lines align alike

    // How lines shorter than the longest sit within the block, following the alignment's column.
    TextAlignment lineAlignment() const;
};

}  // namespace mv
