/*
 * Play picks a stored clip by name and resets the clock; Update advances that clock, poses the
 * object and clears the name once the clip has finished. An empty `playing_` is what marks the
 * player as idle. Update finds the clip by name every frame, so one replaced through addClip takes
 * over in mid-play.
 */
#include "core/animation.h"

#include <stdexcept>

#include "core/clip_pose.h"
#include "core/world.h"

namespace mv {

void Animation::addClip(std::string name, AnimationClip clip) {
    if (AnimationClip* existing = find(name)) {
        *existing = std::move(clip);
        return;
    }
    clips_.emplace_back(std::move(name), std::move(clip));
}

AnimationClip* Animation::find(std::string_view name) {
    for (auto& [n, c] : clips_)
        if (n == name) return &c;
    return nullptr;
}

bool Animation::hasClip(std::string_view name) const {
    for (const auto& [n, c] : clips_)
        if (n == name) return true;
    return false;
}

AnimationClip& Animation::clip(std::string_view name) {
    if (AnimationClip* c = find(name)) return *c;
    throw std::out_of_range("no animation clip named " + std::string(name));
}

bool Animation::Play(std::string_view name) {
    AnimationClip* c = find(name);
    if (!c) {
        world().log().print("Animation on " + object().name() + " has no clip " + std::string(name));
        return false;
    }
    if (isPlaying(name)) return true;
    playing_ = std::string(name);
    time_ = 0.0f;
    if (isActiveAndEnabled()) applyClip(*c, 0.0f, object());
    return true;
}

void Animation::Stop() {
    playing_.clear();
    time_ = 0.0f;
}

void Animation::OnEnable() {
    if (playAutomatically && !clipName.empty()) {
        // Without this Stop, Play would find the same clip still playing after a re-enable and
        // carry on instead of restarting.
        Stop();
        Play(clipName);
    }
}

void Animation::Update() {
    if (playing_.empty()) return;
    AnimationClip* c = find(playing_);
    if (!c) return;
    const float dt = useUnscaledTime ? world().time().unscaledDeltaTime : world().deltaTime();
    time_ += dt * c->speed;
    applyClip(*c, clipTimeAt(*c, time_), object());
    // Tested after the pose is applied, so the final pose is shown before playback ends.
    if (clipFinished(*c, time_)) playing_.clear();
}

}  // namespace mv
