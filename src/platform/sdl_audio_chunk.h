// A clip converted once into the mixer's form: mono 16-bit samples at the output's rate.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "core/audio_clip.h"
#include "platform/sound_channels.h"

namespace mv {

struct MixerSpec {
    int frequency = 0;
    int channels = 0;
};

// Null with `error` set when SDL cannot convert the samples; never empty (a silent clip is one silent
// sample).
std::shared_ptr<const SoundSamples> convertClip(const AudioClip& clip, const MixerSpec& spec,
                                                std::string& error);

}  // namespace mv
