/*
 * Runs the click handler if the control is interactable and a handler is set.
 */
#include "core/button.h"

namespace mv {

void Button::click() {
    if (isInteractable() && onClick) onClick();
}

}  // namespace mv
