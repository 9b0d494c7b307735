/*
 * Opens the first haptic device on the first rumble and remembers the outcome, so a machine
 * without one is asked only once.
 */
#include "platform/sdl_haptics.h"

namespace mv {

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::open() {
    if (tried_) return haptic_ != nullptr;
    tried_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem_ || SDL_NumHaptics() < 1) return false;
    haptic_ = SDL_HapticOpen(0);
    // A device that cannot play simple rumble is closed again and counts as none.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    return haptic_ != nullptr;
}

bool SdlHaptics::rumble(float strength, Uint32 milliseconds) {
    return open() && SDL_HapticRumblePlay(haptic_, strength, milliseconds) == 0;
}

}  // namespace mv
