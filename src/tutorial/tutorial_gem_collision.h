// The tutorial's gem: picked up once, it counts nothing and only fades the tap hint.
#pragma once

#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"

namespace mv {

class AudioSource;
class Object;

class TutorialGemCollision : public Behaviour {
public:
    AudioClip gemHit;
    Handle<Object> Tap2Txt;  // the second tap hint's text

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<AudioSource> arc;  // the "Manager" object's
    bool isHit = false;
};

}  // namespace mv
