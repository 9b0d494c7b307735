// A sequence of three clips that ends in a fourth one looping, on the object's own audio source; heard only
// while the player has the sound on.
#pragma once

#include <array>

#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"

namespace mv {

class AudioSource;

class SoundManager : public Behaviour {
public:
    std::array<AudioClip, 4> Sounds;  // played in turn; the last one loops

    void OnEnable() override;

private:
    Routine playEngineSound();
    void playClip(const AudioClip& clip);

    Handle<AudioSource> audio;
};

}  // namespace mv
