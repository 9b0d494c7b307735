// The level select's locks: each time the panel opens, the levels the player has unlocked can be pressed
// and the others show their lock.
#pragma once

#include <vector>

#include "core/button.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/object.h"
#include "core/preference_store.h"

namespace mv {

class LevelSelectLocks : public Behaviour {
public:
    std::vector<Handle<Button>> levelButtons;  // element k - 1 starts level k
    std::vector<Handle<Object>> lockMarks;     // element k - 1 covers level k's button while it is locked

    void OnEnable() override;
};

// Level 1 is always open: a store that never ran the puzzle's boot still offers the first level.
bool isLineLevelUnlocked(const PreferenceStore& prefs, int level);

}  // namespace mv
