// A pressable control: runs its click handler when the player presses and releases on it (or a script
// clicks it).
#pragma once

#include <functional>

#include "core/selectable.h"

namespace mv {

class Button : public Selectable {
public:
    std::function<void()> onClick;

    // Does nothing on a greyed-out, disabled or hidden button, as a press on it would.
    void click();
};

}  // namespace mv
