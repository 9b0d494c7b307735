// A sound the game can play: a shared, immutable block of samples with a name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Copies share one block of samples; an empty clip (the default) plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    // Mono samples in [-1, 1] at `sampleRate` frames per second.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    float length() const;  // seconds
    int sampleRate() const { return data_ ? data_->sampleRate : 0; }
    std::span<const float> samples() const;
    // The same for every copy of one clip, so backends can keep their own form of it (a mixer chunk).
    const void* identity() const { return data_.get(); }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

private:
    struct Data {
        std::string name;
        std::vector<float> samples;
        int sampleRate;
    };
    std::shared_ptr<const Data> data_;
};

// Makes a clip's samples; run at most once per library entry.
using ClipRecipe = std::function<AudioClip()>;

// The clips of a game, by name. A clip given as a recipe is made the first time it is looked up, so a world
// that never makes a sound (most tests) pays nothing for it.
class ClipLibrary {
public:
    void add(AudioClip clip);                            // replaces a clip of the same name
    void add(std::string name, ClipRecipe recipe);       // likewise
    const AudioClip* find(std::string_view name) const;  // null for an unknown name
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

private:
    struct Entry {
        AudioClip clip;
        ClipRecipe recipe;  // emptied once the clip is made
    };
    // Making a clip on lookup changes no answer, only when the work is done.
    mutable std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace mv
