// The boot scene's controller: multi-touch on, the first-run defaults, and "Menu" 3 s later.
#pragma once

#include "core/component.h"
#include "core/routine.h"

namespace mv {

class SplashScript : public Behaviour {
public:
    void Start() override;

    // For an effects button: the choice is kept and the menu opens at once.
    void ChooseEffects(int index);

    Routine LoadMenu();
};

}  // namespace mv
