// The game's sounds, made from oscillators and noise at start-up, so the build carries no audio files.
#pragma once

#include "core/audio_clip.h"

namespace mv {

inline constexpr int kSynthSampleRate = 22050;

// Every clip of clip_names::kAll, each made on its first lookup; the same samples on every call.
ClipLibrary synthesizeClips();

}  // namespace mv
