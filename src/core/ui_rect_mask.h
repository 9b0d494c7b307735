// Clips what lies below it to its rect, as a scroll view's viewport does; clipped parts take no presses.
// Texts are shown whole or not at all, by whether their anchor point is inside.
#pragma once

#include "core/component.h"

namespace mv {

class RectMask : public Component {};

}  // namespace mv
