// The line-drawing puzzle's colours: dark ink on warm paper, like a puzzle book.
#pragma once

#include "core/math.h"

namespace mv {

inline const Vec4 kLinePaper{0.96f, 0.94f, 0.88f, 1.0f};
inline const Vec4 kLineInk{0.12f, 0.13f, 0.18f, 1.0f};
inline const Vec4 kLineInkSoft{0.36f, 0.38f, 0.45f, 1.0f};
inline const Vec4 kLineButton{0.2f, 0.3f, 0.5f, 1.0f};
inline const Vec4 kLineAccent{0.86f, 0.42f, 0.22f, 1.0f};
inline const Vec4 kLineLocked{0.55f, 0.55f, 0.58f, 1.0f};
inline const Vec4 kLineDim{0.0f, 0.0f, 0.0f, 0.55f};
inline const Vec4 kLineSheet{0.1f, 0.12f, 0.21f, 1.0f};  // dialogs and the prompt, opaque over the bar

}  // namespace mv
