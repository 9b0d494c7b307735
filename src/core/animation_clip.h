// Keyframed animation as plain data: tracks of one property on the object or a child, sampled linearly.
#pragma once

#include <string>
#include <vector>

#include "core/math.h"

namespace mv {

enum class AnimatedProperty {
    alpha,     // a CanvasGroup, else a UI graphic, else the mesh material colour; value.x
    color,     // a UI graphic or the mesh material colour; rgba
    scale,     // local scale; xyz
    position,  // local position (anchored position on a RectTransform); xyz
    rotation,  // local Euler degrees; xyz
    active,    // the object's active flag; on while value.x >= 0.5, held until the next key
};

struct Keyframe {
    float time = 0.0f;
    Vec4 value{0.0f};
};

struct AnimationTrack {
    std::string path;  // "" is the animated object itself; "Panel/Title" names children from it
    AnimatedProperty property = AnimatedProperty::alpha;
    std::vector<Keyframe> keys;  // in increasing time

    // Linear between keys, held before the first and after the last.
    Vec4 sample(float time) const;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    float speed = 1.0f;  // playback rate, times the player's own speed

    // The time of the last key of any track.
    float length() const;
};

}  // namespace mv
