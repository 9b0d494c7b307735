#include "frontend/sound_manager.h"

#include "core/audio_source.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

void SoundManager::OnEnable() {
    AudioSource* source = object().getComponent<AudioSource>();
    if (!source) {
        world().log().print("SoundManager on " + object().name() + ": no audio source");
        return;
    }
    audio = handleOf(*source);
    source->loop = true;
    // Switched before the first clip, so with the sound off not even its start is heard; a disabled source
    // still walks through the sequence, silently.
    source->setEnabled(world().prefs().getInt(keys::IsSound) <= 0);
    startRoutine(playEngineSound());
}

void SoundManager::playClip(const AudioClip& clip) {
    if (AudioSource* source = audio.get()) {
        source->clip = clip;
        source->play();
    }
}

Routine SoundManager::playEngineSound() {
    for (size_t i = 0; i < 3; ++i) {
        playClip(Sounds[i]);
        co_await wait(Sounds[i].length());
    }
    playClip(Sounds[3]);
}

}  // namespace mv
