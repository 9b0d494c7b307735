// Where the main menu sends the player once its exit animation ends: the tutorials on first play, the race
// for two players, else the highest unlocked level of the chosen mode. Decided from the stored keys at the
// moment it runs.
#pragma once

#include <string_view>

namespace mv {

class PreferenceStore;

inline constexpr int kMenuLevelCount = 34;

// The highest level with its unlock flag set, minus 1, per mode (0 when none); holes below are ignored.
struct LastLevels {
    int genius = 0;
    int blitz = 0;
    int chromatic = 0;

    bool operator==(const LastLevels&) const = default;
};

LastLevels lastLevels(const PreferenceStore& prefs);

struct MenuDestination {
    std::string_view scene;
    bool background = false;  // the tutorials and the race load in the background, levels at once

    bool operator==(const MenuDestination&) const = default;
};

// Writes the keys the destination starts from ("CurrentLevel", "Tutorial", "Levels", the round keys) and
// returns the scene to load.
// The highest unlocked level of the stored mode, its keys written.
MenuDestination dispatchLevel(PreferenceStore& prefs, const LastLevels& last);

MenuDestination dispatchMenu(PreferenceStore& prefs, const LastLevels& last);

// A race starts from no rounds played: "PlayedFrames" and each round's wins back to 0.
void resetRounds(PreferenceStore& prefs);

}  // namespace mv
