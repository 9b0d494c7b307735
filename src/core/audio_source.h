// Plays clips from an object. A disabled source, or one on an inactive object, is silent: a play on it does
// nothing, and disabling a source stops what it plays.
#pragma once

#include <cstdint>

#include "core/audio_clip.h"
#include "core/audio_engine.h"
#include "core/component.h"

namespace mv {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0..1; changes apply from the next LateUpdate (or the next call) on
    bool loop = false;
    bool mute = false;        // a muted source keeps playing, unheard
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled

    void play();
    void pause();
    void unPause();
    void resume() { unPause(); }
    void stop();
    bool isPlaying() const;
    void playOneShot(const AudioClip& shot, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    void detached() override;

private:
    SourceState state();
    AudioEngine& engine() const;

    std::uint64_t id_ = 0;  // given by the engine on first use
    float mixedVolume_ = 1.0f;
    bool mixedMute_ = false;
};

}  // namespace mv
