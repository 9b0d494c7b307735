#include "platform/sdl_audio_engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio_recorder.h"
#include "platform/sdl_audio_chunk.h"
#include "platform/sound_channels.h"

namespace mv {
namespace {

// The channel pool starts at this size and doubles on demand: 16, 32, 64, 128, 256.
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// The audio subsystem and a device opened on it, whose callback mixes the channels; closed in reverse.
class MixerDevice {
public:
    static std::unique_ptr<MixerDevice> open(const std::string& driver, std::string& error) {
        const bool pickDriver = !driver.empty() && SDL_WasInit(SDL_INIT_AUDIO) == 0;
        if (pickDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        const int initFailed = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (pickDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (initFailed != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        auto device = std::unique_ptr<MixerDevice>(new MixerDevice());
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &MixerDevice::fill;
        want.userdata = device.get();
        SDL_AudioSpec have{};
        device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device->id_ == 0) {
            error = SDL_GetError();
            return nullptr;  // the subsystem closes with `device`
        }
        device->spec_ = {have.freq, have.channels};
        device->channels_ = SoundChannels(have.channels);
        SDL_PauseAudioDevice(device->id_, 0);  // opened paused: the callback starts only now
        return device;
    }

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() {
        if (id_ != 0) SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const MixerSpec& spec() const { return spec_; }

    // The channels, with the callback kept out for as long as the lock lives.
    class Locked {
    public:
        explicit Locked(MixerDevice& d) : device_(d) { SDL_LockAudioDevice(device_.id_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;
        ~Locked() { SDL_UnlockAudioDevice(device_.id_); }
        SoundChannels* operator->() const { return &device_.channels_; }

    private:
        MixerDevice& device_;
    };

private:
    MixerDevice() = default;

    static void fill(void* user, Uint8* stream, int bytes) {
        auto& device = *static_cast<MixerDevice*>(user);
        const auto frames = static_cast<size_t>(bytes) / sizeof(std::int16_t) /
                            static_cast<size_t>(std::max(1, device.spec_.channels));
        device.channels_.mix(reinterpret_cast<std::int16_t*>(stream), frames);
    }

    SDL_AudioDeviceID id_ = 0;
    MixerSpec spec_;
    SoundChannels channels_{2};
};

class SdlAudioEngine final : public AudioEngine {
public:
    SdlAudioEngine(ClipLibrary clips, std::unique_ptr<MixerDevice> device)
        : AudioEngine(std::move(clips)), device_(std::move(device)) {
        channelCount_ = locked()->grow(kFirstChannels);
        owners_.assign(static_cast<size_t>(channelCount_), 0);
    }
    // Silent before the clips it plays are freed.
    ~SdlAudioEngine() override { locked()->haltAll(); }

    void play(const SourceState& state, const AudioClip& clip, bool loop) override {
        Source& s = sources_[state.id];
        // Halting first frees the old channel for the new sound. One-shots of the same source play
        // on.
        halt(s.main);
        s.main = start(clip, loop, level(state, 1.0f));
    }

    void playOneShot(const SourceState& state, const AudioClip& clip, float volumeScale) override {
        Source& s = sources_[state.id];
        // Finished one-shots are forgotten only here, which keeps the list from growing with every
        // shot.
        std::erase_if(s.shots, [&](const Voice& v) { return !alive(v); });
        Voice v = start(clip, false, level(state, volumeScale));
        // Kept so that mix() can apply a later volume change to this shot at its own scale.
        v.scale = volumeScale;
        if (v.channel >= 0) s.shots.push_back(v);
    }

    void pause(const SourceState& state) override {
        forEachVoice(state.id, [this](int channel, float) { locked()->pause(channel); });
    }
    void resume(const SourceState& state) override {
        forEachVoice(state.id, [this](int channel, float) { locked()->resume(channel); });
    }
    void stop(const SourceState& state) override {
        forEachVoice(state.id, [this](int channel, float) { locked()->halt(channel); });
    }
    void mix(const SourceState& state) override {
        forEachVoice(state.id,
                     [&](int channel, float scale) { locked()->setVolume(channel, level(state, scale)); });
    }

    bool isPlaying(const SourceState& state) const override {
        auto it = sources_.find(state.id);
        return it != sources_.end() && alive(it->second.main) && !locked()->paused(it->second.main.channel);
    }

    void release(std::uint64_t sourceId) override {
        forEachVoice(sourceId, [this](int channel, float) { locked()->halt(channel); });
        sources_.erase(sourceId);
    }

protected:
    void masterVolumeChanged() override {
        locked()->setMasterVolume(static_cast<int>(std::lround(masterVolume() * kMostVolume)));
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
        std::shared_ptr<const SoundSamples> samples;
    };

    MixerDevice::Locked locked() const { return MixerDevice::Locked(*device_); }

    static int level(const SourceState& state, float scale) {
        if (state.mute) return 0;
        return static_cast<int>(std::lround(std::clamp(state.volume * scale, 0.0f, 1.0f) * kMostVolume));
    }

    bool alive(const Voice& v) const {
        return v.channel >= 0 && v.channel < channelCount_ &&
               owners_[static_cast<size_t>(v.channel)] == v.serial && locked()->playing(v.channel);
    }

    void halt(Voice& v) {
        if (alive(v)) locked()->halt(v.channel);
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

    std::shared_ptr<const SoundSamples> samplesFor(const AudioClip& clip) {
        auto it = chunks_.find(clip.identity());
        if (it == chunks_.end()) {
            std::string error;
            auto samples = convertClip(clip, device_->spec(), error);
            if (!samples) {
                log().print("audio: cannot prepare clip \"" + clip.name() + "\": " + error);
                return nullptr;
            }
            it = chunks_.emplace(clip.identity(), CachedChunk{clip, std::move(samples)}).first;
        }
        return it->second.samples;
    }

    int freeChannel() {
        const MixerDevice::Locked channels = locked();
        for (int c = 0; c < channelCount_; ++c)
            if (!channels->playing(c)) return c;
        if (channelCount_ >= kMostChannels) return -1;
        const int first = channelCount_;
        channelCount_ = channels->grow(std::min(kMostChannels, channelCount_ * 2));
        owners_.resize(static_cast<size_t>(channelCount_), 0);
        return first < channelCount_ ? first : -1;
    }

    Voice start(const AudioClip& clip, bool loop, int volume) {
        std::shared_ptr<const SoundSamples> samples = samplesFor(clip);
        if (!samples) return {};
        const int channel = freeChannel();
        if (channel < 0) {
            log().print("audio: every mixer channel is busy; \"" + clip.name() + "\" was dropped");
            return {};
        }
        locked()->play(channel, std::move(samples), loop, volume);
        const std::uint64_t serial = nextSerial_++;
        owners_[static_cast<size_t>(channel)] = serial;
        return {channel, serial, 1.0f};
    }

    std::unique_ptr<MixerDevice> device_;
    std::map<const void*, CachedChunk> chunks_;  // the samples outlive every channel that plays them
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
