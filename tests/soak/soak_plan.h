// What the soak plays: every scene of the build in every mode of play. Scenes come from the build's own
// scene list, so a scene added there is soaked with no change here.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/puzzle_mode.h"

namespace mv::soak {

struct SoakCase {
    std::string scene;
    PuzzleMode mode = PuzzleMode::Genius;
    bool series = false;        // two players gone on from the race play it as a level of their series
    std::string label() const;  // "Level1_Chromatic", "Level2_series_Blitz": a test name
};

// How test output shows a case: its label, not its bytes.
inline void PrintTo(const SoakCase& c, std::ostream* out) {
    *out << c.label();
}

inline constexpr PuzzleMode kModes[] = {PuzzleMode::Genius, PuzzleMode::Chromatic, PuzzleMode::Blitz};

// Every registered scene, crossed with every mode; a cube scene with a series manager also as a series level.
std::vector<SoakCase> soakCases();

}  // namespace mv::soak
