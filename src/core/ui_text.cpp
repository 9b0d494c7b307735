/*
 * Takes the alignment of lines from the left or right column of the text's anchor, whatever its
 * row, and centres them for the other anchors.
 */
#include "core/ui_text.h"

namespace mv {

TextAlignment Text::lineAlignment() const {
    switch (alignment) {
        case TextAnchor::upperLeft:
        case TextAnchor::middleLeft:
        case TextAnchor::lowerLeft:
            return TextAlignment::left;
        case TextAnchor::upperRight:
        case TextAnchor::middleRight:
        case TextAnchor::lowerRight:
            return TextAlignment::right;
        default:
            return TextAlignment::center;
    }
}

}  // namespace mv
