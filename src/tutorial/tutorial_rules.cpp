#include "tutorial/tutorial_rules.h"

#include <algorithm>

#include "core/preference_store.h"
#include "frontend/menu_dispatch.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/mode_keys.h"
#include "game/puzzle_mode.h"
#include "game/scene_names.h"

namespace mv {

std::optional<SwipeTurn> scriptedSwipe(int from, int to) {
    constexpr int kMiddleColumn = 1;
    constexpr int kMiddleRow = 4;
    if ((from == 2 && (to == 5 || to == 8)) || (from == 5 && to == 8))
        return SwipeTurn{kMiddleColumn, true, ScriptedSwipe::first};
    if ((from == 6 && (to == 5 || to == 4)) || (from == 5 && to == 4))
        return SwipeTurn{kMiddleRow, true, ScriptedSwipe::second};
    return std::nullopt;
}

BulbAction bulbAction(int step) {
    switch (step) {
        case 1:
            return BulbAction::showOrbit;
        case 2:
            return BulbAction::showMessage;
        case 3:
            return BulbAction::startSwipes;
        case 4:
            return BulbAction::enableTap;
        case 5:
            return BulbAction::enableSwipe2;
        case 6:
            return BulbAction::enableTap2;
        case 7:
            return BulbAction::enableTap3;
        case 8:
            return BulbAction::enableTap4;
        default:
            return BulbAction::none;
    }
}

bool bulbPointerHidden(const PreferenceStore& prefs) {
    const bool blitzSeen = prefs.getInt(keys::TimeAttack) > 0 && prefs.getInt(keys::isTimeBulb) > 0;
    const bool colourSeen = prefs.getInt(keys::isColorMode) > 0 && prefs.getInt(keys::isColorBulb) > 0;
    return blitzSeen || colourSeen || prefs.getInt(keys::isGeniusBulb) > 0;
}

std::string_view bulbShownKey(const PreferenceStore& prefs) {
    switch (puzzleMode(prefs)) {
        case PuzzleMode::Blitz:
            return keys::isTimeBulb;
        case PuzzleMode::Chromatic:
            return keys::isColorBulb;
        case PuzzleMode::Genius:
            break;
    }
    return keys::isGeniusBulb;
}

std::string_view tutorialExit(PreferenceStore& prefs) {
    if (prefs.getInt(keys::isHotseat) > 0) {
        prefs.setInt(keys::CurrentLevel, 1);
        resetRounds(prefs);
        return scenes::Multiplayer;
    }
    // An unlock key never written (a store without the first-run defaults) enters level 1 as level 1: the
    // level tables are read with "Levels" - 1.
    const int level = std::max(1, prefs.getInt(modeKeys(puzzleMode(prefs)).unlocked));
    const std::optional<SceneLoad> load = LevelSceneMap.enter(level);
    // Every level is won: a "Levels" past the series would reach the level tables out of range, and the
    // player would be left on the faded panel.
    if (!load) return scenes::Menu;
    prefs.setInt(keys::Levels, level);
    prefs.setInt(keys::CurrentLevel, load->currentLevel);
    return load->scene;
}

}  // namespace mv
