// The first haptic device SDL finds, opened on first use.
#pragma once

#include <SDL.h>

namespace mv {

class SdlHaptics {
public:
    SdlHaptics() = default;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics();

    // False when the machine has nothing to rumble.
    bool rumble(float strength, Uint32 milliseconds);

private:
    bool open();

    bool tried_ = false;
    bool subsystem_ = false;
    SDL_Haptic* haptic_ = nullptr;  // owned; closed in the destructor
};

}  // namespace mv
