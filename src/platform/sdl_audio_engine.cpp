#include "platform/sdl_audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio_recorder.h"
#include "platform/sdl_audio_chunk.h"

namespace mv {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// The audio subsystem, and the mixer opened on it; closed in reverse.
class MixerDevice {
public:
    static std::unique_ptr<MixerDevice> open(const std::string& driver, std::string& error) {
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
            error = "the mixer is already open";
            return nullptr;
        }
        const bool pickDriver = !driver.empty() && SDL_WasInit(SDL_INIT_AUDIO) == 0;
        if (pickDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        const int initFailed = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (pickDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (initFailed != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        auto device = std::unique_ptr<MixerDevice>(new MixerDevice());
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
            error = Mix_GetError();
            return nullptr;  // the subsystem closes with `device`
        }
        device->mixerOpen_ = true;
        int channels = 0;
        Mix_QuerySpec(&device->spec_.frequency, &device->spec_.format, &channels);
        device->spec_.channels = channels;
        return device;
    }

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() {
        if (mixerOpen_) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const MixerSpec& spec() const { return spec_; }

private:
    MixerDevice() = default;

    MixerSpec spec_;
    bool mixerOpen_ = false;
};

class SdlAudioEngine final : public AudioEngine {
public:
    SdlAudioEngine(ClipLibrary clips, std::unique_ptr<MixerDevice> device)
        : AudioEngine(std::move(clips)), device_(std::move(device)) {
        channelCount_ = Mix_AllocateChannels(kFirstChannels);
        owners_.assign(static_cast<size_t>(channelCount_), 0);
    }
    ~SdlAudioEngine() override { Mix_HaltChannel(-1); }

    void play(const SourceState& state, const AudioClip& clip, bool loop) override {
        Source& s = sources_[state.id];
        halt(s.main);
        s.main = start(clip, loop, level(state, 1.0f));
    }

    void playOneShot(const SourceState& state, const AudioClip& clip, float volumeScale) override {
        Source& s = sources_[state.id];
        std::erase_if(s.shots, [&](const Voice& v) { return !alive(v); });
        Voice v = start(clip, false, level(state, volumeScale));
        v.scale = volumeScale;
        if (v.channel >= 0) s.shots.push_back(v);
    }

    void pause(const SourceState& state) override {
        forEachVoice(state.id, [](int channel, float) { Mix_Pause(channel); });
    }
    void resume(const SourceState& state) override {
        forEachVoice(state.id, [](int channel, float) { Mix_Resume(channel); });
    }
    void stop(const SourceState& state) override {
        forEachVoice(state.id, [](int channel, float) { Mix_HaltChannel(channel); });
    }
    void mix(const SourceState& state) override {
        forEachVoice(state.id, [&](int channel, float scale) { Mix_Volume(channel, level(state, scale)); });
    }

    bool isPlaying(const SourceState& state) const override {
        auto it = sources_.find(state.id);
        return it != sources_.end() && alive(it->second.main) && Mix_Paused(it->second.main.channel) == 0;
    }

    void release(std::uint64_t sourceId) override {
        forEachVoice(sourceId, [](int channel, float) { Mix_HaltChannel(channel); });
        sources_.erase(sourceId);
    }

protected:
    void masterVolumeChanged() override {
        Mix_MasterVolume(static_cast<int>(std::lround(masterVolume() * MIX_MAX_VOLUME)));
    }

private:
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;  // tells this sound from a later one on the same channel
        float scale = 1.0f;
    };
    struct Source {
        Voice main;
        std::vector<Voice> shots;
    };
    struct CachedChunk {
        AudioClip clip;  // keeps the identity the cache is keyed by
        std::unique_ptr<MixChunk> chunk;
    };

    static int level(const SourceState& state, float scale) {
        if (state.mute) return 0;
        return static_cast<int>(std::lround(std::clamp(state.volume * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    bool alive(const Voice& v) const {
        return v.channel >= 0 && v.channel < channelCount_ &&
               owners_[static_cast<size_t>(v.channel)] == v.serial && Mix_Playing(v.channel) != 0;
    }

    void halt(Voice& v) {
        if (alive(v)) Mix_HaltChannel(v.channel);
        v = {};
    }

    template <class Fn>
    void forEachVoice(std::uint64_t id, Fn fn) {
        auto it = sources_.find(id);
        if (it == sources_.end()) return;
        Source& s = it->second;
        if (alive(s.main)) fn(s.main.channel, 1.0f);
        for (const Voice& v : s.shots)
            if (alive(v)) fn(v.channel, v.scale);
    }

    Mix_Chunk* chunkFor(const AudioClip& clip) {
        auto it = chunks_.find(clip.identity());
        if (it == chunks_.end()) {
            std::string error;
            auto chunk = MixChunk::fromClip(clip, device_->spec(), error);
            if (!chunk) {
                log().print("audio: cannot prepare clip \"" + clip.name() + "\": " + error);
                return nullptr;
            }
            it = chunks_.emplace(clip.identity(), CachedChunk{clip, std::move(chunk)}).first;
        }
        return it->second.chunk->get();
    }

    int freeChannel() {
        for (int c = 0; c < channelCount_; ++c)
            if (Mix_Playing(c) == 0) return c;
        if (channelCount_ >= kMostChannels) return -1;
        const int first = channelCount_;
        channelCount_ = Mix_AllocateChannels(std::min(kMostChannels, channelCount_ * 2));
        owners_.resize(static_cast<size_t>(channelCount_), 0);
        return first < channelCount_ ? first : -1;
    }

    Voice start(const AudioClip& clip, bool loop, int volume) {
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return {};
        const int channel = freeChannel();
        if (channel < 0) {
            log().print("audio: every mixer channel is busy; \"" + clip.name() + "\" was dropped");
            return {};
        }
        Mix_Volume(channel, volume);  // before the first sample is mixed
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log().print("audio: cannot play \"" + clip.name() + "\": " + Mix_GetError());
            return {};
        }
        const std::uint64_t serial = nextSerial_++;
        owners_[static_cast<size_t>(channel)] = serial;
        return {channel, serial, 1.0f};
    }

    std::unique_ptr<MixerDevice> device_;
    std::map<const void*, CachedChunk> chunks_;  // freed before the device closes
    std::map<std::uint64_t, Source> sources_;
    std::vector<std::uint64_t> owners_;  // the serial of the sound last started on each channel
    int channelCount_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace

std::unique_ptr<AudioEngine> openSdlAudio(ClipLibrary clips, const SdlAudioOptions& options) {
    std::string error;
    if (auto device = MixerDevice::open(options.driver, error)) {
        const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
        const int frequency = device->spec().frequency;
        auto engine = std::make_unique<SdlAudioEngine>(std::move(clips), std::move(device));
        engine->log().debug("audio: mixer on \"" + driver + "\" at " + std::to_string(frequency) + " Hz");
        return engine;
    }
    auto recorder = std::make_unique<AudioRecorder>(std::move(clips));
    recorder->log().print("audio: no audio device (" + error + "); sounds are recorded, not played");
    return recorder;
}

}  // namespace mv
