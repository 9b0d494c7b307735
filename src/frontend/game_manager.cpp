/*
 * Raises the stored launch count first, then passes the new value to the prompt if there is one.
 */
#include "frontend/game_manager.h"

#include "core/world.h"
#include "game/keys.h"

namespace mv {

void GameManager::Init() {
    PreferenceStore& prefs = world().prefs();
    const int opens = prefs.getInt(keys::gameOpenCounter) + 1;
    prefs.setInt(keys::gameOpenCounter, opens);
    if (ratePrompt) ratePrompt->Init(opens);
}

}  // namespace mv
