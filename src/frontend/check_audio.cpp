/*
 * Reads the stored setting when the component is enabled, so a later change waits for the next
 * enabling.
 */
#include "frontend/check_audio.h"

#include "core/audio_source.h"
#include "core/object.h"
#include "core/world.h"
#include "game/keys.h"

namespace mv {

void CheckAudio::OnEnable() {
    if (AudioSource* source = object().getComponent<AudioSource>())
        source->setEnabled(world().prefs().getInt(keys::Sound) > 0);
}

}  // namespace mv
