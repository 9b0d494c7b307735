/*
 * Models which clips would be sounding and logs what happens to them, without making sound. The
 * calls that act on a source fetch its entry through sourceFor, which first logs a mute change and
 * drops finished voices, then they alter the voices and append an event. Time comes only from the
 * state passed in, so ended clips are noticed at the next call. isPlaying reads without changing
 * anything.
 */
#include "platform/audio_recorder.h"

#include <algorithm>

#include "core/world.h"

namespace mv {

AudioRecorder::Source& AudioRecorder::sourceFor(const SourceState& state) {
    // The first call for an id creates an unmuted entry with no voices, so a source that starts
    // out muted logs a Mute.
    Source& s = sources_[state.id];
    // A mute change is what the player notices, whenever it reaches the engine.
    if (s.muted != state.mute) {
        s.muted = state.mute;
        record(state.mute ? AudioEventKind::Mute : AudioEventKind::Unmute, s, state, s.clip, state.volume);
    }
    // Pruning before the caller acts keeps pause, resume and stop from logging events for clips
    // that have already run out.
    prune(s, state.time);
    return s;
}

void AudioRecorder::prune(Source& s, double now) {
    // A paused voice's played time stands still, so it survives here however long the pause lasts.
    std::erase_if(s.shots, [&](const Voice& v) { return !v.live(now); });
    if (s.hasMain && !s.main.live(now)) s.hasMain = false;
}

void AudioRecorder::record(AudioEventKind kind, const Source& s, const SourceState& state, std::string clip,
                           float volume) {
    events_.push_back({kind, std::move(clip), std::string(state.name), volume, state.time, false, s.muted});
}

void AudioRecorder::play(const SourceState& state, const AudioClip& clip, bool loop) {
    Source& s = sourceFor(state);
    s.clip = clip.name();
    s.hasMain = true;
    // The new voice replaces the main one from zero; no Stop is logged for the voice it displaces.
    s.main = Voice{clip.length(), loop, state.time, 0.0, false};
    record(AudioEventKind::Play, s, state, clip.name(), state.volume);
    // record stores loop as false, so the event it has just appended is corrected here.
    events_.back().loop = loop;
}

void AudioRecorder::playOneShot(const SourceState& state, const AudioClip& clip, float volumeScale) {
    Source& s = sourceFor(state);
    s.shots.push_back(Voice{clip.length(), false, state.time, 0.0, false});
    record(AudioEventKind::OneShot, s, state, clip.name(), state.volume * volumeScale);
}

void AudioRecorder::pause(const SourceState& state) {
    Source& s = sourceFor(state);
    bool any = false;
    auto hold = [&](Voice& v) {
        if (v.paused) return;
        // Must come before paused is set, since played() leaves out the running stretch once
        // paused. A 3 s clip started at 10 and paused at 11 stores 1; resumed at 20, it ends at
        // 22.
        v.playedBefore = v.played(state.time);
        v.paused = true;
        any = true;
    };
    if (s.hasMain) hold(s.main);
    for (Voice& v : s.shots) hold(v);
    if (any) record(AudioEventKind::Pause, s, state, s.clip, state.volume);
}

void AudioRecorder::resume(const SourceState& state) {
    Source& s = sourceFor(state);
    bool any = false;
    auto go = [&](Voice& v) {
        if (!v.paused) return;
        v.startedAt = state.time;
        v.paused = false;
        any = true;
    };
    if (s.hasMain) go(s.main);
    for (Voice& v : s.shots) go(v);
    if (any) record(AudioEventKind::Resume, s, state, s.clip, state.volume);
}

void AudioRecorder::stop(const SourceState& state) {
    Source& s = sourceFor(state);
    // Stopping a source with nothing live logs nothing.
    if (!s.hasMain && s.shots.empty()) return;
    s.hasMain = false;
    s.shots.clear();
    record(AudioEventKind::Stop, s, state, s.clip, state.volume);
}

void AudioRecorder::mix(const SourceState& state) {
    // Called for sourceFor's side effects alone: the mute change is logged and finished voices are
    // dropped.
    sourceFor(state);
}

bool AudioRecorder::isPlaying(const SourceState& state) const {
    // find, unlike the [] in sourceFor, adds no entry. Nothing is pruned here, so the main voice's
    // age is checked below; one-shots do not count as playing.
    auto it = sources_.find(state.id);
    if (it == sources_.end() || !it->second.hasMain) return false;
    const Voice& v = it->second.main;
    return !v.paused && v.live(state.time);
}

void AudioRecorder::release(std::uint64_t sourceId) {
    // Logged events stay. The remembered mute state goes, so the same id returning muted logs Mute
    // again.
    sources_.erase(sourceId);
}

int AudioRecorder::count(AudioEventKind kind, std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

int AudioRecorder::timesPlayed(std::string_view clip) const {
    return count(AudioEventKind::Play, clip) + count(AudioEventKind::OneShot, clip);
}

AudioRecorder& audioRecorder(World& world) {
    return dynamic_cast<AudioRecorder&>(world.audio());
}

const char* toString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::OneShot:
            return "one-shot";
        case AudioEventKind::Pause:
            return "pause";
        case AudioEventKind::Resume:
            return "resume";
        case AudioEventKind::Stop:
            return "stop";
        case AudioEventKind::Mute:
            return "mute";
        case AudioEventKind::Unmute:
            return "unmute";
    }
    return "?";
}

}  // namespace mv
