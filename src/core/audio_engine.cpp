/*
 * Resolves clip names and clamps the master volume before the backend's hook runs.
 */
#include "core/audio_engine.h"

#include <algorithm>

namespace mv {

const AudioClip& AudioEngine::clip(std::string_view name) {
    if (const AudioClip* c = clips_.find(name)) return *c;
    log_.print("audio: no clip named \"" + std::string(name) + "\"");
    // Static, so the returned reference outlives the call.
    static const AudioClip kNone;
    return kNone;
}

void AudioEngine::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    masterVolumeChanged();
}

}  // namespace mv
