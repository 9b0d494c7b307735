// Named clips played one at a time on the object and its children, each at its own playback speed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/animation_clip.h"
#include "core/component.h"

namespace mv {

class Animation : public Behaviour {
public:
    std::string clipName;           // the clip Play() and playAutomatically start
    bool playAutomatically = true;  // plays clipName each time the component becomes enabled
    bool useUnscaledTime = false;

    void addClip(std::string name, AnimationClip clip);
    bool hasClip(std::string_view name) const;
    // The clip of that name, to change its speed or loop; throws std::out_of_range for an unknown name.
    AnimationClip& clip(std::string_view name);

    // Plays from the start, unless that clip is playing already (it carries on). False for an unknown name.
    bool Play(std::string_view name);
    bool Play() { return Play(clipName); }
    void Rewind() { time_ = 0.0f; }
    void Stop();  // the pose stays where it is
    bool isPlaying() const { return !playing_.empty(); }
    bool isPlaying(std::string_view name) const { return !playing_.empty() && playing_ == name; }
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;

private:
    AnimationClip* find(std::string_view name);

    std::vector<std::pair<std::string, AnimationClip>> clips_;
    std::string playing_;
    float time_ = 0.0f;
};

}  // namespace mv
