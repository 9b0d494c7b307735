#include "core/animator.h"

#include "core/clip_pose.h"
#include "core/world.h"

namespace mv {

void Animator::addState(std::string name, AnimationClip clip) {
    for (auto& [n, c] : states_)
        if (n == name) {
            c = std::move(clip);
            return;
        }
    states_.emplace_back(std::move(name), std::move(clip));
}

bool Animator::hasState(std::string_view name) const {
    return clipOf(name) != nullptr;
}

const AnimationClip* Animator::clipOf(std::string_view name) const {
    for (const auto& [n, c] : states_)
        if (n == name) return &c;
    return nullptr;
}

void Animator::Play(std::string state) {
    if (state == current_) return;
    const AnimationClip* clip = clipOf(state);
    if (!clip) {
        world().log().print("Animator on " + object().name() + " has no state " + state);
        return;
    }
    current_ = std::move(state);
    time_ = 0.0f;
    finished_ = false;
    // The first pose shows now, so a dialog fading in never flashes at full strength for a frame.
    if (isActiveAndEnabled()) show(*clip);
}

void Animator::show(const AnimationClip& clip) {
    applyClip(clip, clipTimeAt(clip, time_), object());
    finished_ = clipFinished(clip, time_);
}

void Animator::OnEnable() {
    // A re-enabled controller starts over from its default state, even if it was already in it.
    current_.clear();
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    const AnimationClip* clip = clipOf(current_);
    if (!clip || finished_) return;
    const float dt = useUnscaledTime ? world().time().unscaledDeltaTime : world().deltaTime();
    time_ += dt * speed * clip->speed;
    show(*clip);
}

}  // namespace mv
