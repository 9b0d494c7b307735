// The audio service that audio sources talk to, and its clip library.
//
// A source is known to the engine by an id; every call carries the source's current state (name, volume,
// mute, and the real time of the call), so a backend never reads components. A source has one main sound
// (play replaces it) and any number of one-shots that overlap it; pause, resume, stop, volume and mute
// apply to all of them. Playback runs on real time: a time scale of 0 does not pause sound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/audio_clip.h"
#include "core/service_log.h"

namespace mv {

struct SourceState {
    std::uint64_t id = 0;
    std::string_view name;  // the source object's name, for logs and recordings
    float volume = 1.0f;    // 0..1
    bool mute = false;
    double time = 0.0;  // real seconds since the world started
};

class AudioEngine {
public:
    explicit AudioEngine(ClipLibrary clips) : clips_(std::move(clips)) {}
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    virtual ~AudioEngine() = default;

    // A clip from the library; an unknown name is logged and reads as the empty clip, which plays nothing.
    const AudioClip& clip(std::string_view name);
    const ClipLibrary& clips() const { return clips_; }
    void addClip(AudioClip clip) { clips_.add(std::move(clip)); }

    std::uint64_t newSourceId() { return nextSourceId_++; }

    // Replaces the source's main sound.
    virtual void play(const SourceState& source, const AudioClip& clip, bool loop) = 0;
    // Plays over whatever the source plays, at the source's volume times `volumeScale`.
    virtual void playOneShot(const SourceState& source, const AudioClip& clip, float volumeScale) = 0;
    virtual void pause(const SourceState& source) = 0;
    virtual void resume(const SourceState& source) = 0;
    virtual void stop(const SourceState& source) = 0;
    // Applies a changed volume or mute flag to what the source is playing.
    virtual void mix(const SourceState& source) = 0;
    // The main sound is playing: started, not paused, not stopped, and not run out (loops never run out).
    virtual bool isPlaying(const SourceState& source) const = 0;
    // The source is gone: its sounds stop and its id is not used again.
    virtual void release(std::uint64_t sourceId) = 0;

    // Scales every sound (the game's sound switch); 0..1.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    ServiceLog& log() { return log_; }

protected:
    virtual void masterVolumeChanged() {}

private:
    ClipLibrary clips_;
    ServiceLog log_;
    std::uint64_t nextSourceId_ = 1;
    float masterVolume_ = 1.0f;
};

}  // namespace mv
