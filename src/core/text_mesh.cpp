/*
 * Layout arithmetic for a block of text: its offset from the anchor, the start of a line within
 * it, and where the text breaks into lines.
 */
#include "core/text_mesh.h"

namespace mv {

Vec2 anchorOffset(TextAnchor anchor, Vec2 size) {
    // Relies on the enum listing anchors row by row from the top: upperRight is 2, so column 2 and
    // row 0, which gives (-width, -height).
    const int index = static_cast<int>(anchor);
    const int column = index % 3;  // left, center, right
    const int row = index / 3;     // upper, middle, lower
    return {-size.x * 0.5f * static_cast<float>(column), -size.y * 0.5f * static_cast<float>(2 - row)};
}

float alignedStart(TextAlignment alignment, float lineWidth, float blockWidth) {
    switch (alignment) {
        case TextAlignment::left:
            return 0.0f;
        case TextAlignment::center:
            return (blockWidth - lineWidth) * 0.5f;
        case TextAlignment::right:
            return blockWidth - lineWidth;
    }
    return 0.0f;
}

// The views point into the caller's characters, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace mv
