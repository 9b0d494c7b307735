/*
 * Sends a component's play, pause and stop requests to the world's audio engine, passing a fresh
 * snapshot of the source with most calls. Making that snapshot also records the volume and mute
 * last sent, which LateUpdate compares with the public fields.
 */
#include "core/audio_source.h"

#include <algorithm>

#include "core/object.h"
#include "core/world.h"

namespace mv {

AudioEngine& AudioSource::engine() const {
    return world().audio();
}

SourceState AudioSource::state() {
    // The id is taken lazily, so id_ == 0 means the engine has never heard of this source.
    if (id_ == 0) id_ = engine().newSourceId();
    mixedVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mixedMute_ = mute;
    return {id_, object().name(), mixedVolume_, mixedMute_, world().time().unscaledTime};
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip) return;
    engine().play(state(), clip, loop);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (!isActiveAndEnabled() || !shot) return;
    engine().playOneShot(state(), shot, std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::pause() {
    if (isActiveAndEnabled() && id_ != 0) engine().pause(state());
}

void AudioSource::unPause() {
    if (isActiveAndEnabled() && id_ != 0) engine().resume(state());
}

void AudioSource::stop() {
    // No enabled check here: setEnabled clears the flag before it notifies the world, so a check
    // would block the stop from OnDisable.
    if (id_ != 0) engine().stop(state());
}

bool AudioSource::isPlaying() const {
    if (id_ == 0 || !isActiveAndEnabled()) return false;
    return engine().isPlaying({id_, object().name(), mixedVolume_, mixedMute_, world().time().unscaledTime});
}

void AudioSource::OnEnable() {
    if (playOnAwake) play();
}

void AudioSource::OnDisable() {
    stop();
}

void AudioSource::LateUpdate() {
    // Comparing the clamped value avoids needless mixing: volume 1.5 clamps to 1.0 and equals a
    // mixed 1.0.
    if (id_ != 0 && (std::clamp(volume, 0.0f, 1.0f) != mixedVolume_ || mute != mixedMute_))
        engine().mix(state());
}

void AudioSource::detached() {
    if (id_ != 0) engine().release(id_);
    id_ = 0;
}

}  // namespace mv
