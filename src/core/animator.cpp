#include "core/animator.h"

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
    if (!hasState(state)) {
        world().log().print("Animator on " + object().name() + " has no state " + state);
        return;
    }
    current_ = std::move(state);
    time_ = 0.0f;
}

void Animator::OnEnable() {
    // A re-enabled controller starts over from its default state, even if it was already in it.
    current_.clear();
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    time_ += world().deltaTime() * speed;
}

}  // namespace mv
