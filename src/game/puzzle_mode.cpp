#include "game/puzzle_mode.h"

#include "core/preference_store.h"
#include "game/keys.h"

namespace mv {

PuzzleMode puzzleMode(int timeAttack, int colorMode) {
    if (timeAttack >= 1) return PuzzleMode::Blitz;
    if (colorMode >= 1) return PuzzleMode::Chromatic;
    return PuzzleMode::Genius;
}

PuzzleMode puzzleMode(const PreferenceStore& prefs) {
    return puzzleMode(prefs.getInt(keys::TimeAttack), prefs.getInt(keys::isColorMode));
}

bool isBlitz(const PreferenceStore& prefs) {
    return puzzleMode(prefs) == PuzzleMode::Blitz;
}

bool colorModeOn(const PreferenceStore& prefs) {
    // Looks at the raw flag, not the resolved mode: with both flags at 1 this is true while
    // puzzleMode gives Blitz.
    return prefs.getInt(keys::isColorMode) >= 1;
}

void setPuzzleMode(PreferenceStore& prefs, PuzzleMode mode) {
    // Both keys are written on every change: a TimeAttack of 1 left behind would make a Chromatic
    // choice read back as Blitz.
    prefs.setInt(keys::isColorMode, mode == PuzzleMode::Chromatic ? 1 : 0);
    prefs.setInt(keys::TimeAttack, mode == PuzzleMode::Blitz ? 1 : 0);
}

int modeNumber(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Blitz:
            return 1;
        case PuzzleMode::Chromatic:
            return 2;
        case PuzzleMode::Genius:
            // Genius shares the return below the switch, which also gives a value outside the enum
            // an answer.
            break;
    }
    return 3;
}

std::string_view tipsKey(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Blitz:
            return keys::IsTipsShown1;
        case PuzzleMode::Chromatic:
            return keys::IsTipsShown2;
        case PuzzleMode::Genius:
            break;
    }
    return keys::IsTipsShown3;
}

std::string_view tutorialShownKey(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Blitz:
            return keys::isTutorialShown1;
        case PuzzleMode::Chromatic:
            return keys::isTutorialShown2;
        case PuzzleMode::Genius:
            break;
    }
    return keys::isTutorialShown3;
}

std::string_view modeName(PuzzleMode mode) {
    switch (mode) {
        case PuzzleMode::Blitz:
            return "Blitz";
        case PuzzleMode::Chromatic:
            return "Chromatic";
        case PuzzleMode::Genius:
            break;
    }
    return "Genius";
}

}  // namespace mv
