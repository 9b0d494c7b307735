// The pickup on a spawned gem: a character's touch becomes one more gem in the store.
#pragma once

#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"

namespace mv {

class AudioSource;
class TextMesh;

class GemCollision : public Behaviour {
public:
    Handle<TextMesh> GemsTxt;  // the gem's own counter label
    AudioClip gemHit;          // the pickup sound

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void pickUp(std::string_view key);
    void show(int gems);
    Routine EnableHit();

    bool isHit = false;  // a pickup was counted less than 0.1 s ago
    Handle<AudioSource> arc;
};

}  // namespace mv
