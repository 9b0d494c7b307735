#include "linegame/preload_script.h"

#include "core/preference_store.h"
#include "core/world.h"
#include "game/family_key.h"
#include "game/scene_names.h"

namespace mv {

// The puzzle's own first-run flag is not the cube game's, so either game may be started first.
void PreloadScript::Start() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(keys::isFirstTime) <= 0) {
        prefs.setInt(keys::CurrentLevel, 1);
        prefs.setInt(familyKey(families::LevelUnlock, 1), 1);
        prefs.setInt(keys::isFirstTime, 1);
    }
    world().loadScene(scenes::MainMenu);
}

}  // namespace mv
