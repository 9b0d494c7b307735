// Switches the object's own audio source by the key "Sound": on only while it is above 0.
#pragma once

#include "core/component.h"

namespace mv {

class CheckAudio : public Behaviour {
public:
    void OnEnable() override;
};

}  // namespace mv
