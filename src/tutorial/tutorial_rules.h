// The tutorial's rules that need no scene: the two scripted swipes of the top face, what a bulb tap does at
// each step, when the bulb's pointer shows, and where the end panel's Start leads.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

class PreferenceStore;

// The two swipes the tutorial asks for: down the middle column, then along the middle row to the left.
enum class ScriptedSwipe { first, second };

struct SwipeTurn {
    int plane = 0;  // index in the cube's planes
    bool isReverse = false;
    ScriptedSwipe swipe = ScriptedSwipe::first;

    bool operator==(const SwipeTurn&) const = default;
};

// The turn a drag from top tile `from` to top tile `to` makes; every other pair turns nothing.
std::optional<SwipeTurn> scriptedSwipe(int from, int to);

enum class BulbAction {
    none,
    showOrbit,     // the orbit camera and the orbit hint
    showMessage,   // the vibration message, then step 3 on its own
    startSwipes,   // the first swipe hint
    enableTap,     // the first tap hint
    enableSwipe2,  // the gem and the second swipe hint
    enableTap2,    // the second tap hint
    enableTap3,    // the double-tap hint
    enableTap4,    // the last tap hint
};

// What a tap on the bulb does at a step of the tutorial; nothing outside 1..8.
BulbAction bulbAction(int step);

// The bulb's pointer shows only the first time the bulb comes up: once in Genius, or once in the mode played
// while no Genius bulb was shown yet.
bool bulbPointerHidden(const PreferenceStore& prefs);
// The flag a shown bulb sets for the mode played.
std::string_view bulbShownKey(const PreferenceStore& prefs);

// Start on the end panel: the race for two players (its rounds cleared), else the level after the last one
// won in the mode, its "Levels" and "CurrentLevel" written. Past the last level of the series the menu,
// with "Levels" left as it was.
std::string_view tutorialExit(PreferenceStore& prefs);

}  // namespace mv
