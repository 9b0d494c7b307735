#include "core/button.h"

namespace mv {

void Button::click() {
    if (interactable && isActiveAndEnabled() && onClick) onClick();
}

}  // namespace mv
