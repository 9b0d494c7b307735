// Sound through SDL's audio device and our own mixer (the clips are synthesised, so nothing is decoded): each
// source plays its main sound and its one-shots on mixer channels of its own.
#pragma once

#include <memory>
#include <string>

#include "core/audio_engine.h"

namespace mv {

struct SdlAudioOptions {
    std::string driver;  // an SDL audio driver name ("dummy" plays into nothing); empty: SDL's choice
};

// Opens the default audio device. Without one (CI has none) it returns the recorder instead and says so in
// one log line; start-up never fails for want of sound. A second open falls back too where the
// driver has a single device (SDL says it is already open).
std::unique_ptr<AudioEngine> openSdlAudio(ClipLibrary clips, const SdlAudioOptions& options = {});

}  // namespace mv
