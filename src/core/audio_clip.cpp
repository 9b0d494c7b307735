/*
 * Clips are handles to one shared block of samples, and the library files each under a name,
 * either ready-made or as a recipe. A lookup runs a pending recipe and stores its result, so later
 * lookups return the same clip.
 */
#include "core/audio_clip.h"

#include <algorithm>

namespace mv {

// A rate below 1 is raised to 1, which keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : data_(
          std::make_shared<const Data>(Data{std::move(name), std::move(samples), std::max(1, sampleRate)})) {}

const std::string& AudioClip::name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

float AudioClip::length() const {
    return data_ ? static_cast<float>(data_->samples.size()) / static_cast<float>(data_->sampleRate) : 0.0f;
}

std::span<const float> AudioClip::samples() const {
    return data_ ? std::span<const float>(data_->samples) : std::span<const float>();
}

void ClipLibrary::add(AudioClip clip) {
    if (!clip) return;
    const std::string name = clip.name();
    clips_.insert_or_assign(name, Entry{std::move(clip), {}});
}

void ClipLibrary::add(std::string name, ClipRecipe recipe) {
    if (!recipe) return;
    clips_.insert_or_assign(std::move(name), Entry{{}, std::move(recipe)});
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Entry& e = it->second;
    if (e.recipe) {
        e.clip = e.recipe();
        e.recipe = nullptr;
    }
    // A recipe that made an empty clip reads like an unknown name, and is not run again.
    return e.clip ? &e.clip : nullptr;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, entry] : clips_) out.push_back(name);
    return out;
}

}  // namespace mv
