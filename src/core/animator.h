// A controller of named states, each playing one clip; the scenes switch states by name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/animation_clip.h"
#include "core/component.h"

namespace mv {

class Animator : public Behaviour {
public:
    std::string defaultState;  // played whenever the controller becomes enabled
    float speed = 1.0f;

    void addState(std::string name, AnimationClip clip = {});
    bool hasState(std::string_view name) const;

    // Switches to `state` from its start; asking for the state already playing changes nothing.
    // An unknown state is logged and ignored.
    void Play(std::string state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }

    void OnEnable() override;
    void Update() override;

private:
    const AnimationClip* clipOf(std::string_view name) const;

    std::vector<std::pair<std::string, AnimationClip>> states_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace mv
