// A clip converted once into the mixer's output format: 16-bit samples, interleaved in its channel count.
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
// frame).
std::shared_ptr<const SoundSamples> convertClip(const AudioClip& clip, const MixerSpec& spec,
                                                std::string& error);

}  // namespace mv
