/*
 * Two ways lead to the menu: a background load after the delay, or an effects choice that loads it
 * directly. Start writes the defaults while the delay still runs, ahead of the timed load.
 */
#include "frontend/splash_script.h"

#include "core/world.h"
#include "frontend/first_run_defaults.h"
#include "game/keys.h"
#include "game/scene_names.h"

namespace mv {
namespace {

constexpr float kSplashSeconds = 3.0f;

}  // namespace

void SplashScript::Start() {
    world().input().setMultiTouchEnabled(true);
    startRoutine(LoadMenu());
    PreferenceStore& prefs = world().prefs();
    prefs.setInt(keys::IsAdCalled, 0);
    writeFirstRunDefaults(prefs);
}

void SplashScript::ChooseEffects(int index) {
    world().prefs().setInt(keys::Effects, index);
    world().loadScene(scenes::Menu);
}

Routine SplashScript::LoadMenu() {
    co_await wait(kSplashSeconds);
    world().loadSceneInBackground(scenes::Menu);
}

}  // namespace mv
