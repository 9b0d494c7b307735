// Puts a clip's pose at one moment onto an object and its children.
#pragma once

#include <string_view>

#include "core/animation_clip.h"

namespace mv {

class Object;

// "" is the root itself; "Panel/Title" walks down by child names. None when a name is missing.
Object* findByPath(Object& root, std::string_view path);

// Tracks whose target is missing are skipped. Alpha goes to a CanvasGroup on the target if it has one,
// else to its UI graphics, else to its mesh's own material; colour to the graphics, else the material.
void applyClip(const AnimationClip& clip, float time, Object& root);

// The moment of a clip shown after `elapsed` seconds of playback: looping clips wrap, others stop at the end.
float clipTimeAt(const AnimationClip& clip, float elapsed);
// Whether a clip that does not loop has reached its end.
bool clipFinished(const AnimationClip& clip, float elapsed);

}  // namespace mv
