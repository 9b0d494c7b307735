#include "game/auto_level_load.h"

#include <optional>

#include "core/world.h"
#include "game/keys.h"
#include "game/level_scene_map.h"

namespace mv {

bool loadAutoLevel(World& world, int autoLevels) {
    const std::optional<SceneLoad> load = AutoLevelSceneMap::enter(autoLevels);
    if (!load || !world.loadScene(load->scene)) return false;
    PreferenceStore& prefs = world.prefs();
    prefs.setInt(keys::AutoLevels, autoLevels);
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
    return true;
}

}  // namespace mv
