// Clips the scenes share, built in code, and the state names they go by.
#pragma once

#include <string>
#include <string_view>

#include "core/animation_clip.h"

namespace mv::clips {

inline constexpr std::string_view kFadeIn = "FadeIn";
inline constexpr std::string_view kFadeOut = "FadeOut";
inline constexpr std::string_view kPopIn = "PopIn";
inline constexpr std::string_view kPulse = "Pulse";

// Alpha 0 to 1 on the target (the object itself, or a child by path). With `setsActive` the target is
// switched on at the start, so a hidden dialog shows and takes input again.
AnimationClip fadeIn(float seconds, std::string path = {}, bool setsActive = false);
// Alpha 1 to 0. With `setsActive` the target is switched off at the end, so a faded dialog stops taking
// input.
AnimationClip fadeOut(float seconds, std::string path = {}, bool setsActive = false);
// Scale from nothing past full size and back to it.
AnimationClip popIn(float seconds, std::string path = {}, float overshoot = 1.1f);
// A looping swell of the scale by `amount` and back, once per period.
AnimationClip pulse(float period, float amount = 0.1f, std::string path = {});

}  // namespace mv::clips
