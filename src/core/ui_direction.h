// Which way a slider or scroll bar grows.
#pragma once

namespace mv {

enum class SlideDirection { leftToRight, rightToLeft, bottomToTop, topToBottom };

inline int axisOf(SlideDirection d) {
    return d == SlideDirection::leftToRight || d == SlideDirection::rightToLeft ? 0 : 1;
}
inline bool reversed(SlideDirection d) {
    return d == SlideDirection::rightToLeft || d == SlideDirection::topToBottom;
}

}  // namespace mv
