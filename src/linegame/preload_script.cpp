#include "linegame/preload_script.h"

#include "core/preference_store.h"
#include "core/world.h"
#include "linegame/line_keys.h"

namespace mv {

// The puzzle's own first-run flag is not the cube game's, so either game may be started first.
void PreloadScript::Start() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.getInt(linekeys::isFirstTime) <= 0) {
        prefs.setInt(linekeys::CurrentLevel, 1);
        prefs.setInt(linekeys::numbered(linekeys::LevelUnlock, 1), 1);
        prefs.setInt(linekeys::isFirstTime, 1);
    }
    world().loadScene(linescenes::MainMenu);
}

}  // namespace mv
