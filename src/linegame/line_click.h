// The click each of the line puzzle's buttons plays on the audio source of its own object.
#pragma once

#include "core/handle.h"

namespace mv {

class AudioClip;
class AudioSource;
class Component;

// Plays `clip` once at `volume` on `source`, first taking the owner's own source when none is taken yet:
// a press may come before the owner's start has taken it.
void playClick(const Component& owner, Handle<AudioSource>& source, const AudioClip& clip, float volume);

}  // namespace mv
