// The audio engine of headless worlds: plays nothing, and keeps every play, one-shot, pause, resume, stop
// and mute change as an event, so tests can say "the click played once".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_engine.h"

namespace mv {

class World;

enum class AudioEventKind { Play, OneShot, Pause, Resume, Stop, Mute, Unmute };

struct AudioEvent {
    AudioEventKind kind;
    std::string clip;    // the clip played; for the other kinds, the source's main clip (may be empty)
    std::string source;  // the source object's name
    float volume;  // what the player would hear, before the master volume: source volume (x one-shot scale)
    double time;   // real seconds since the world started
    bool loop = false;
    bool muted = false;  // the source was muted when this happened
};

class AudioRecorder : public AudioEngine {
public:
    explicit AudioRecorder(ClipLibrary clips) : AudioEngine(std::move(clips)) {}

    void play(const SourceState& source, const AudioClip& clip, bool loop) override;
    void playOneShot(const SourceState& source, const AudioClip& clip, float volumeScale) override;
    void pause(const SourceState& source) override;
    void resume(const SourceState& source) override;
    void stop(const SourceState& source) override;
    void mix(const SourceState& source) override;
    bool isPlaying(const SourceState& source) const override;
    void release(std::uint64_t sourceId) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Events of `kind`, optionally only those of one clip.
    int count(AudioEventKind kind, std::string_view clip = {}) const;
    // Plays and one-shots of the clip: how often the player heard it start.
    int timesPlayed(std::string_view clip) const;

private:
    struct Voice {
        double length = 0;  // seconds
        bool loop = false;
        double startedAt = 0;
        double playedBefore = 0;  // seconds played before the last pause
        bool paused = false;

        double played(double now) const { return playedBefore + (paused ? 0.0 : now - startedAt); }
        bool live(double now) const { return loop || played(now) < length; }
    };
    struct Source {
        std::string clip;
        bool muted = false;
        bool hasMain = false;
        Voice main;
        std::vector<Voice> shots;
    };

    Source& sourceFor(const SourceState& state);
    void prune(Source& s, double now);
    void record(AudioEventKind kind, const Source& s, const SourceState& state, std::string clip,
                float volume);

    std::map<std::uint64_t, Source> sources_;
    std::vector<AudioEvent> events_;
};

// The recorder of a world made by makeHeadlessWorld; throws std::bad_cast for a world with another engine.
AudioRecorder& audioRecorder(World& world);

const char* toString(AudioEventKind kind);

}  // namespace mv
