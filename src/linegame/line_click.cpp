/*
 * Keeps the source it finds in the caller's handle, so later clicks skip the search; without a
 * source nothing plays.
 */
#include "linegame/line_click.h"

#include "core/audio_source.h"
#include "core/object.h"

namespace mv {

void playClick(const Component& owner, Handle<AudioSource>& source, const AudioClip& clip, float volume) {
    if (!source)
        if (AudioSource* own = owner.object().getComponent<AudioSource>()) source = handleOf(*own);
    if (AudioSource* s = source.get()) s->playOneShot(clip, volume);
}

}  // namespace mv
