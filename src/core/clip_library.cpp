/*
 * Builds small animation clips from keyframe tracks. The fades share one helper that writes an
 * alpha track and, on request, an active track; the pop and pulse write a single scale track.
 * Lengths below zero are raised to zero, so keys never run backwards in time.
 */
#include "core/clip_library.h"

#include <utility>

namespace mv::clips {
namespace {

AnimationTrack track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, std::move(keys)};
}

// Same scale on x, y and z; the fourth component is unused by scale tracks.
Vec4 uniform(float s) {
    return {s, s, s, 0.0f};
}

AnimationClip fade(float seconds, std::string path, bool setsActive, float from, float to) {
    const float end = std::max(seconds, 0.0f);
    AnimationClip clip;
    // The path is copied here because the active track below may still need it; that later use can
    // move it.
    clip.tracks.push_back(track(path, AnimatedProperty::alpha, {{0.0f, Vec4(from)}, {end, Vec4(to)}}));
    if (setsActive) {
        // Fading in shows the target from the first moment; fading out hides it only once invisible.
        const bool showing = to > from;
        clip.tracks.push_back(track(std::move(path), AnimatedProperty::active,
                                    showing ? std::vector<Keyframe>{{0.0f, Vec4(1.0f)}}
                                            : std::vector<Keyframe>{{0.0f, Vec4(1.0f)}, {end, Vec4(0.0f)}}));
    }
    return clip;
}

}  // namespace

AnimationClip fadeIn(float seconds, std::string path, bool setsActive) {
    return fade(seconds, std::move(path), setsActive, 0.0f, 1.0f);
}

AnimationClip fadeOut(float seconds, std::string path, bool setsActive) {
    return fade(seconds, std::move(path), setsActive, 1.0f, 0.0f);
}

AnimationClip popIn(float seconds, std::string path, float overshoot) {
    const float end = std::max(seconds, 0.0f);
    AnimationClip clip;
    // With seconds 1 and overshoot 1.1 the scale is 0 at the start, 1.1 at 0.7 s and 1 at 1 s.
    clip.tracks.push_back(
        track(std::move(path), AnimatedProperty::scale,
              {{0.0f, uniform(0.0f)}, {end * 0.7f, uniform(overshoot)}, {end, uniform(1.0f)}}));
    return clip;
}

AnimationClip pulse(float period, float amount, std::string path) {
    const float end = std::max(period, 0.0f);
    AnimationClip clip;
    clip.loop = true;
    // The last key equals the first, so the loop wraps without a jump. An amount of 0.1 peaks at
    // 1.1 halfway through the period.
    clip.tracks.push_back(
        track(std::move(path), AnimatedProperty::scale,
              {{0.0f, uniform(1.0f)}, {end * 0.5f, uniform(1.0f + amount)}, {end, uniform(1.0f)}}));
    return clip;
}

}  // namespace mv::clips
