#include "linegame/menu_manager.h"

#include <array>

#include "core/handle_actions.h"
#include "core/log.h"
#include "core/preference_store.h"
#include "core/world.h"
#include "game/keys.h"
#include "game/scene_names.h"
#include "linegame/line_click.h"

namespace mv {
namespace {

constexpr float kClickVolume = 0.8f;
constexpr float kEntranceDelay = 1.0f;

}  // namespace

void MenuManager::Start() {
    if (AudioSource* own = object().getComponent<AudioSource>()) SourceOfAudio = handleOf(*own);
    startRoutine(PlayAnim());
}

Routine MenuManager::PlayAnim() {
    co_await wait(kEntranceDelay);
    if (Animator* anim = ObjectAnim.get()) anim->setEnabled(true);
}

void MenuManager::click() {
    playClick(*this, SourceOfAudio, myClip, kClickVolume);
}

// Every button but the level select's is a placeholder that only logs.
void MenuManager::LoadGame(int inputCount) {
    static constexpr std::array<const char*, 4> kLogged = {"Play GameMode", nullptr, "TimeATtack GameMode",
                                                           "Option"};
    if (inputCount < 1 || inputCount > 4) return;
    click();
    if (const char* logged = kLogged[static_cast<size_t>(inputCount - 1)])
        world().log().debug(logged);
    else
        setShown(levelSelection, true);
}

void MenuManager::onLevelClick(int index) {
    // Stored before the load, since LevelManager reads it when it is enabled.
    world().prefs().setInt(keys::CurrentLevel, index);
    world().loadScene(scenes::EndLessGameMode);
}

}  // namespace mv
