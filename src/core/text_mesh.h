// Text standing in the 3D scene, in the object's xy plane, reading along +x and facing +z.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/component.h"
#include "core/math.h"

namespace mv {

// Which point of the text block sits on the object's origin.
enum class TextAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};

// How lines shorter than the longest one sit within the block.
enum class TextAlignment { left, center, right };

class TextMesh : public Component {
public:
    std::string text;            // '\n' starts a new line
    float characterSize = 1.0f;  // world height of one line, before the object's scale
    Vec4 color{1.0f};
    TextAnchor anchor = TextAnchor::middleCenter;
    TextAlignment alignment = TextAlignment::left;
    float lineSpacing = 1.0f;  // distance between lines, in line heights
    int fontSize = 64;         // pixel height the text is drawn at before scaling: sharpness only
};

// Offset of the block's lower-left corner from the anchor point, for a block of `size`.
Vec2 anchorOffset(TextAnchor anchor, Vec2 size);
// Where a line of `lineWidth` starts within a block `blockWidth` wide.
float alignedStart(TextAlignment alignment, float lineWidth, float blockWidth);
// The lines of `text`; an empty text has one empty line, and a trailing '\n' adds one.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace mv
