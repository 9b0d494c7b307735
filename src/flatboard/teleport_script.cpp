#include "flatboard/teleport_script.h"

#include <optional>
#include <string>

#include "core/animator.h"
#include "core/audio_source.h"
#include "core/object.h"
#include "core/physics.h"
#include "core/world.h"
#include "flatboard/player_movement.h"
#include "flatboard/teleport_draw.h"
#include "game/animation_states.h"
#include "game/keys.h"
#include "game/tags.h"

namespace mv {

void TeleportScript::Start() {
    isCollided = false;
    if (Object* player = world().find("Player"))
        if (PlayerMovement* movement = player->getComponent<PlayerMovement>()) pm = handleOf(*movement);
    oldIndex = world().prefs().getInt(keys::CurrentIndex);
}

void TeleportScript::OnTriggerStay(Collider& other) {
    if (isCollided || other.object().tag() != tags::Player) return;
    isCollided = true;
    startRoutine(EnablePlayer(other.object().handle()));
}

Routine TeleportScript::EnablePlayer(Handle<Object> character) {
    co_await wait(kTeleportHide);
    if (Object* figure = character.get()) figure->setActive(false);
    isCollided = false;
    co_await wait(kTeleportMove);
    Object* figure = character.get();
    PlayerMovement* movement = pm.get();
    if (!figure || !movement) co_return;
    // The board's own size, whatever "CurrentLevel" another scene left behind.
    const int n = movement->boardSize();
    TeleportDraw draw;
    draw.barredTile = teleportBarredTile(n);
    draw.currentTile = world().prefs().getInt(keys::CurrentIndex);
    draw.startTile = oldIndex;
    for (int t = 1; t <= n * n; ++t)
        draw.hasTile.push_back(world().findWithTag(std::to_string(t)) != nullptr);
    const std::optional<int> r = drawTeleportTile(draw, world().random());
    Object* tile = r ? world().findWithTag(std::to_string(*r)) : nullptr;
    if (tile) {
        landAt(*figure, *tile, *r);
    } else {
        // No tile may take the character: it comes back where it stood.
        movement->stopWalk();
    }
    figure->setActive(true);
}

void TeleportScript::landAt(Object& character, Object& tile, int r) {
    PlayerMovement& movement = *pm.get();
    // The character keeps its own height: tiles are thinner than it is tall.
    const Vec3 to = tile.transform().position();
    character.transform().setPosition(Vec3(to.x, character.transform().position().y, to.z));
    movement.stopWalk();
    movement.EnableIndex(r);
    if (AudioSource* steps = character.getComponent<AudioSource>()) steps->setEnabled(false);
    world().prefs().setInt(keys::CurrentIndex, r);
    if (character.transform().childCount() > 0)
        if (Animator* figure = character.transform().child(0).object().getComponent<Animator>())
            figure->Play(std::string(states::idle));
}

}  // namespace mv
