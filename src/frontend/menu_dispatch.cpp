/*
 * Turns the stored keys into the scene the main menu opens next. dispatchMenu picks among the two
 * tutorials, the race and a level; dispatchLevel handles that last case from the LastLevels its
 * caller passes in. Each path writes its starting keys before it returns, and loading the scene is
 * left to the caller.
 */
#include "frontend/menu_dispatch.h"

#include "core/preference_store.h"
#include "game/family_key.h"
#include "game/keys.h"
#include "game/level_scene_map.h"
#include "game/puzzle_mode.h"
#include "game/scene_names.h"

namespace mv {
namespace {

constexpr int kRaceRounds = 3;

MenuDestination race(PreferenceStore& prefs, bool resetsRounds) {
    prefs.setInt(keys::CurrentLevel, 1);
    if (resetsRounds) resetRounds(prefs);
    return {scenes::Multiplayer, true};
}

MenuDestination tutorial(PreferenceStore& prefs, std::string_view scene) {
    prefs.setInt(keys::Tutorial, 1);
    return {scene, true};
}

}  // namespace

MenuDestination dispatchLevel(PreferenceStore& prefs, const LastLevels& last) {
    int k = last.genius;
    switch (puzzleMode(prefs)) {
        case PuzzleMode::Blitz:
            k = last.blitz;
            break;
        case PuzzleMode::Chromatic:
            k = last.chromatic;
            break;
        case PuzzleMode::Genius:
            break;
    }
    // LastLevels holds one less than the level number: a 6 asks for level 7, and the default 0
    // asks for level 1 even when no flag is set.
    const int levelNumber = k + 1;
    prefs.setInt(keys::Levels, levelNumber);
    // A number without a scene falls back to Level4. Levels still keeps the number asked for,
    // while CurrentLevel takes the fallback's 4.
    const SceneLoad load = LevelSceneMap.enter(levelNumber).value_or(SceneLoad{scenes::Level4, 4});
    prefs.setInt(keys::CurrentLevel, load.currentLevel);
    return {load.scene, false};
}

LastLevels lastLevels(const PreferenceStore& prefs) {
    LastLevels last;
    // Counting upward lets a later flag overwrite an earlier one: with levels 1, 2 and 5 set, the
    // result ends at 4.
    for (int n = 1; n <= kMenuLevelCount; ++n) {
        if (prefs.getInt(familyKey(families::TimeUnlockedLevel, n)) > 0) last.blitz = n - 1;
        if (prefs.getInt(familyKey(families::ColorUnlockedLevel, n)) > 0) last.chromatic = n - 1;
        if (prefs.getInt(familyKey(families::UnlockedLevel, n)) > 0) last.genius = n - 1;
    }
    return last;
}

void resetRounds(PreferenceStore& prefs) {
    prefs.setInt(keys::PlayedFrames, 0);
    for (int r = 1; r <= kRaceRounds; ++r) {
        prefs.setInt(familyKey(families::Player1Win, r), 0);
        prefs.setInt(familyKey(families::Player2Win, r), 0);
    }
}

MenuDestination dispatchMenu(PreferenceStore& prefs, const LastLevels& last) {
    // Stands for the tutorials; dispatchLevel replaces it with the number that belongs to its
    // scene.
    prefs.setInt(keys::CurrentLevel, 1);
    const bool twoPlayers = prefs.getInt(keys::isHotseat) >= 1;
    // The colour tutorial comes first for Chromatic, whatever the normal tutorial's state.
    if (prefs.getInt(keys::isColorTutorial) > 0) {
        if (prefs.getInt(keys::isFirstTime2) <= 0) {
            const MenuDestination to = tutorial(prefs, scenes::ColorTutorial);
            resetRounds(prefs);
            return to;
        }
        if (twoPlayers) return race(prefs, false);
        return dispatchLevel(prefs, last);
    }
    if (prefs.getInt(keys::isFirstTime1) <= 0) return tutorial(prefs, scenes::Tutorial);
    if (twoPlayers) return race(prefs, true);
    return dispatchLevel(prefs, last);
}

}  // namespace mv
