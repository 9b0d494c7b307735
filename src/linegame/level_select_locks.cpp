/*
 * Turns the stored unlock marks into pressable buttons and lock marks, reading them afresh each
 * time so that a win shows when the panel next opens.
 */
#include "linegame/level_select_locks.h"

#include "core/handle_actions.h"
#include "core/preference_store.h"
#include "core/world.h"
#include "game/family_key.h"

namespace mv {

bool isLineLevelUnlocked(const PreferenceStore& prefs, int level) {
    return level == 1 || (level > 1 && prefs.getInt(familyKey(families::LevelUnlock, level)) > 0);
}

void LevelSelectLocks::OnEnable() {
    const PreferenceStore& prefs = world().prefs();
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        const bool open = isLineLevelUnlocked(prefs, static_cast<int>(i) + 1);
        if (Button* b = levelButtons[i].get()) b->interactable = open;
        // There may be fewer lock marks than buttons; a button without one is still locked.
        if (i < lockMarks.size()) setShown(lockMarks[i], !open);
    }
}

}  // namespace mv
