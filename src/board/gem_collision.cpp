#include "board/gem_collision.h"

#include <string>

#include "core/audio_source.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/saturating.h"
#include "core/text_mesh.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/tags.h"

namespace mv {
namespace {

constexpr std::string_view kManagerName = "Manager";

}  // namespace

void GemCollision::Start() {
    isHit = false;
    if (settings_.counts) show(world().prefs().getInt(keys::Gems));
    if (Object* manager = world().find(kManagerName))
        if (AudioSource* source = manager->getComponent<AudioSource>()) arc = handleOf(*source);
}

void GemCollision::Update() {
    if (settings_.counts) show(world().prefs().getInt(keys::Gems));
}

void GemCollision::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.object().tag();
    const bool pairs = twoPlayers(kind) || world().prefs().getInt(keys::isHotseat) > 0;
    if (tag == tags::Player && !isHit) pickUp(pairs ? keys::Gems1 : keys::Gems);
    if (settings_.secondPlayer && tag == tags::Player2 && !isHit) pickUp(keys::Gems2);
}

void GemCollision::pickUp(std::string_view key) {
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(keys::IsSound) <= 0)
        if (AudioSource* source = arc.get()) source->playOneShot(gemHit);
    isHit = true;
    if (settings_.counts) {
        // The saturating sum keeps a count at its upper limit from overflowing.
        const int gems = saturatingAdd(prefs.getInt(key), 1);
        prefs.setInt(key, gems);
        show(gems);
    }
    if (settings_.rearms) startRoutine(EnableHit());
    // The hook runs once the store and label are updated and before removal is requested, so an
    // override can still use the gem.
    pickedUp();
    // The gem is the object above the one that carries the pickup.
    Transform* parent = transform().parent();
    world().destroy(parent ? parent->object() : object(), settings_.removeAfter);
}

void GemCollision::show(int gems) {
    if (TextMesh* label = GemsTxt.get()) label->text = std::to_string(gems);
}

Routine GemCollision::EnableHit() {
    co_await wait(0.1f);
    isHit = false;
}

}  // namespace mv
