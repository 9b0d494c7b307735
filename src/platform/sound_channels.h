// The mixer's channels: each plays one converted clip (mono 16-bit samples at the output's rate, heard alike
// on every output channel) at its own volume, once or looping, and all are summed into the output as it is
// asked for. Not locked: the owner keeps the device's callback out while it changes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace mv {

using SoundSamples = std::vector<std::int16_t>;

inline constexpr int kMostVolume = 128;

class SoundChannels {
public:
    explicit SoundChannels(int outputChannels) : outputChannels_(outputChannels) {}

    int count() const { return static_cast<int>(channels_.size()); }
    // Only grows; returns the count.
    int grow(int count);

    // Starts `samples` from the top on `channel`, unpaused, over whatever it played.
    void play(int channel, std::shared_ptr<const SoundSamples> samples, bool loop, int volume);
    void halt(int channel);
    void haltAll();
    void pause(int channel);
    void resume(int channel);
    void setVolume(int channel, int volume);  // 0 .. kMostVolume
    void setMasterVolume(int volume);         // scales every channel's

    // Paused channels are still playing: they hold their sound until halted or resumed to its end.
    bool playing(int channel) const;
    bool paused(int channel) const;

    // Fills `frames` frames of `out` (interleaved in the output's channel count) with the sum of the
    // unpaused channels, clipped to 16 bits.
    void mix(std::int16_t* out, std::size_t frames);

private:
    struct Channel {
        std::shared_ptr<const SoundSamples> samples;  // null: free
        std::size_t at = 0;                           // the next frame
        bool loop = false;
        bool paused = false;
        int volume = kMostVolume;
    };

    bool valid(int channel) const { return channel >= 0 && channel < count(); }

    int outputChannels_;
    int masterVolume_ = kMostVolume;
    std::vector<Channel> channels_;
};

}  // namespace mv
