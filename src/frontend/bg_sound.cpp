#include "frontend/bg_sound.h"

#include "core/audio_source.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

// A scene that holds the music loaded a second time would play it on top of the first: the newcomer
// leaves, so there is always one music object and the switch finds the one that plays.
void BgSound::Awake() {
    for (BgSound* other : world().findComponents<BgSound>()) {
        if (other != this && other->object().alive()) {
            duplicate_ = true;
            if (AudioSource* source = object().getComponent<AudioSource>()) source->setEnabled(false);
            world().destroy(object());
            return;
        }
    }
    world().dontDestroyOnLoad(object());
}

void BgSound::Start() {
    if (duplicate_) return;
    AudioSource* source = object().getComponent<AudioSource>();
    if (!source) return;
    if (world().prefs().getInt(keys::IsSound) <= 0)
        source->play();
    else
        source->pause();
}

}  // namespace mv
