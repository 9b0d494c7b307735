// The pickup on a spawned gem: a character's touch becomes one more gem in the store.
#pragma once

#include "core/audio_clip.h"
#include "core/component.h"
#include "core/handle.h"
#include "game/play_kind.h"

namespace mv {

class AudioSource;
class TextMesh;

// What a pickup does beyond its sound; the defaults are the level gem's.
struct GemPickupSettings {
    bool counts = true;        // a pickup adds a gem to the store and the label shows the count
    bool secondPlayer = true;  // a "Player2" touch picks it up for the second player
    bool rearms = true;        // a touch may count again 0.1 s after a pickup
    float removeAfter = 0.1f;  // the gem goes this long after its pickup
};

class GemCollision : public Behaviour {
public:
    GemCollision() = default;

    Handle<TextMesh> GemsTxt;  // the gem's own counter label
    AudioClip gemHit;          // the pickup sound
    // Two players' gems count as "Gems1" and "Gems2" whatever "isHotseat" holds; a single player's counts
    // as "Gems1" only while "isHotseat" says two players play the level.
    PlayKind kind = PlayKind::single;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit GemCollision(GemPickupSettings settings) : settings_(settings) {}
    // Right after a pickup, before the gem goes.
    virtual void pickedUp() {}

private:
    void pickUp(std::string_view key);
    void show(int gems);
    Routine EnableHit();

    bool isHit = false;  // a pickup was counted less than 0.1 s ago
    Handle<AudioSource> arc;
    GemPickupSettings settings_;
};

}  // namespace mv
