// The line-drawing puzzle's menu "MainMenu": its buttons, the level select, and the menu's entrance.
#pragma once

#include "core/animator.h"
#include "core/audio_clip.h"
#include "core/audio_source.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/object.h"

namespace mv {

class MenuManager : public Behaviour {
public:
    Handle<Animator> ObjectAnim;  // switched on 1 s after the menu starts
    AudioClip myClip;
    Handle<Object> levelSelection;

    void Start() override;

    // ---- buttons ----
    void LoadGame(int inputCount);
    void onLevelClick(int index);

private:
    Routine PlayAnim();
    void click();

    Handle<AudioSource> SourceOfAudio;
};

}  // namespace mv
