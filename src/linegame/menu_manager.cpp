#include "linegame/menu_manager.h"

#include "core/handle_actions.h"
#include "core/log.h"
#include "core/preference_store.h"
#include "core/world.h"
#include "linegame/line_keys.h"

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

// A press in the menu's very first frame comes before Start has taken the source.
void MenuManager::click() {
    if (!SourceOfAudio)
        if (AudioSource* own = object().getComponent<AudioSource>()) SourceOfAudio = handleOf(*own);
    if (AudioSource* source = SourceOfAudio.get()) source->playOneShot(myClip, kClickVolume);
}

void MenuManager::LoadGame(int inputCount) {
    switch (inputCount) {
        case 1:
            click();
            world().log().print("Play GameMode");
            break;
        case 2:
            click();
            setShown(levelSelection, true);
            break;
        case 3:
            click();
            world().log().print("TimeATtack GameMode");
            break;
        case 4:
            click();
            world().log().print("Option");
            break;
        default:
            break;
    }
}

void MenuManager::onLevelClick(int index) {
    world().prefs().setInt(linekeys::CurrentLevel, index);
    world().loadScene(linescenes::EndLessGameMode);
}

}  // namespace mv
