// A controller of named states, each playing one clip on the object and its children; the scenes switch
// states by name. Enabling the controller plays its default state from the start.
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
    std::string defaultState;      // played whenever the controller becomes enabled
    float speed = 1.0f;            // times each state's own clip speed
    bool useUnscaledTime = false;  // plays on while the game is paused at time scale 0

    void addState(std::string name, AnimationClip clip = {});
    bool hasState(std::string_view name) const;

    // Switches to `state` from its start and shows its first pose at once; asking for the state already
    // playing changes nothing. An unknown state is logged and ignored.
    void Play(std::string state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }  // seconds of playback, before looping wraps it
    // A state whose clip does not loop has shown its last pose; the controller stops writing it, so the
    // game may change what it animated.
    bool stateFinished() const { return finished_; }

    void OnEnable() override;
    void Update() override;

private:
    const AnimationClip* clipOf(std::string_view name) const;
    void show(const AnimationClip& clip);

    std::vector<std::pair<std::string, AnimationClip>> states_;
    std::string current_;
    float time_ = 0.0f;
    bool finished_ = false;
};

}  // namespace mv
