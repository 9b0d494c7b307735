// The mode of play, read once from its two flags: Blitz ("TimeAttack") wins over Chromatic ("isColorMode"),
// and anything else is Genius. Every reader of the mode goes through here, so the order is decided once.
#pragma once

#include <string_view>

namespace mv {

class PreferenceStore;

enum class PuzzleMode { Genius, Chromatic, Blitz };

PuzzleMode puzzleMode(int timeAttack, int colorMode);
PuzzleMode puzzleMode(const PreferenceStore& prefs);
bool isBlitz(const PreferenceStore& prefs);
bool colorModeOn(const PreferenceStore& prefs);  // the colour rules, also under a Blitz flag

// Writes both flags, leaving the other modes off.
void setPuzzleMode(PreferenceStore& prefs, PuzzleMode mode);

// The mode's name as the player sees it: "Genius", "Chromatic", "Blitz".
std::string_view modeName(PuzzleMode mode);

// The number the tips and tutorial-offer flags give a mode: 1 Blitz, 2 Chromatic, 3 Genius.
int modeNumber(PuzzleMode mode);
std::string_view tipsKey(PuzzleMode mode);
std::string_view tutorialShownKey(PuzzleMode mode);

}  // namespace mv
