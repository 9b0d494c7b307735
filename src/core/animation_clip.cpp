/*
 * Samples keyframe tracks by time and finds where a clip ends.
 */
#include "core/animation_clip.h"

#include <algorithm>

namespace mv {

Vec4 AnimationTrack::sample(float time) const {
    if (keys.empty()) return Vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two tests above leave `time` strictly between the first and last keys, so `next` and the
    // key before it both exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    if (property == AnimatedProperty::active) return prev->value;
    const float span = next->time - prev->time;
    // Keys at 1 and 3 sampled at 1.5 give t = 0.25.
    const float t = span > 0.0f ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * t;
}

float AnimationClip::length() const {
    float end = 0.0f;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

}  // namespace mv
