#include "platform/sound_channels.h"

#include <algorithm>
#include <utility>

namespace mv {

int SoundChannels::grow(int count) {
    if (count > this->count()) channels_.resize(static_cast<std::size_t>(count));
    return this->count();
}

void SoundChannels::play(int channel, std::shared_ptr<const SoundSamples> samples, bool loop, int volume) {
    if (!valid(channel)) return;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.samples = samples && !samples->empty() ? std::move(samples) : nullptr;
    c.at = 0;
    c.loop = loop;
    c.paused = false;
    c.volume = std::clamp(volume, 0, kMostVolume);
}

void SoundChannels::halt(int channel) {
    if (valid(channel)) channels_[static_cast<std::size_t>(channel)].samples.reset();
}

void SoundChannels::haltAll() {
    for (Channel& c : channels_) c.samples.reset();
}

void SoundChannels::pause(int channel) {
    if (valid(channel)) channels_[static_cast<std::size_t>(channel)].paused = true;
}

void SoundChannels::resume(int channel) {
    if (valid(channel)) channels_[static_cast<std::size_t>(channel)].paused = false;
}

void SoundChannels::setVolume(int channel, int volume) {
    if (valid(channel))
        channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0, kMostVolume);
}

void SoundChannels::setMasterVolume(int volume) {
    masterVolume_ = std::clamp(volume, 0, kMostVolume);
}

bool SoundChannels::playing(int channel) const {
    return valid(channel) && channels_[static_cast<std::size_t>(channel)].samples != nullptr;
}

bool SoundChannels::paused(int channel) const {
    return playing(channel) && channels_[static_cast<std::size_t>(channel)].paused;
}

void SoundChannels::mix(std::int16_t* out, std::size_t frames) {
    const auto width = static_cast<std::size_t>(outputChannels_);
    std::fill(out, out + frames * width, std::int16_t{0});
    for (Channel& c : channels_) {
        if (!c.samples || c.paused) continue;
        const SoundSamples& samples = *c.samples;
        const int volume = c.volume * masterVolume_ / kMostVolume;
        std::size_t frame = 0;
        while (frame < frames) {
            const std::size_t n = std::min(frames - frame, samples.size() - c.at);
            for (std::size_t k = 0; k < n; ++k) {
                const int scaled = samples[c.at + k] * volume / kMostVolume;
                std::int16_t* at = out + (frame + k) * width;
                for (std::size_t w = 0; w < width; ++w)
                    at[w] = static_cast<std::int16_t>(std::clamp(at[w] + scaled, -32768, 32767));
            }
            frame += n;
            c.at += n;
            if (c.at < samples.size()) continue;
            c.at = 0;
            if (!c.loop) {
                // The engine's clip cache still holds the samples, so the audio thread never frees them.
                c.samples.reset();
                break;
            }
        }
    }
}

}  // namespace mv
