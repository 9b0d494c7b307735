// The title screen: its sound and its "Merry Text" animation when shown, and a tap that opens the menu.
#pragma once

#include "core/audio_source.h"
#include "core/component.h"
#include "core/handle.h"

namespace mv {

class StartScript : public Behaviour {
public:
    Handle<AudioSource> arc;  // the title's sound

    void OnEnable() override;
    void TapClick();
};

}  // namespace mv
