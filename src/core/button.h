// A pressable control: runs its click handler when the player (or a script) clicks it.
#pragma once

#include <functional>

#include "core/component.h"

namespace mv {

class Button : public Component {
public:
    bool interactable = true;
    std::function<void()> onClick;

    // Does nothing on a greyed-out, disabled or hidden button, as a press on it would.
    void click();
};

}  // namespace mv
