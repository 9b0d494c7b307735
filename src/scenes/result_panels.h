// Builds the panels a single-player character shows on the goal: the record panel, the level-complete
// panel (which also carries the race's cups and winner), the round notice, and the way on from both
// (Home, Retry, Next, bound to the level manager). Buttons are named after their handlers.
#pragma once

#include "core/handle.h"

namespace mv {

class AutoPlayerMovement;
class CubeLevelManager;
class Level4Manager;
class Object;
class World;

struct ResultPanels {
    Handle<Object> record;     // `RecordPopup`
    Handle<Object> completed;  // the character's `GameOver`, named "LevelComplete" apart from the manager's
    Handle<Object> round;      // `FrameComplete`
};

// Fills the character's panels, result texts, cups and captions; `twoPlayers` shows the race's row.
ResultPanels buildResultPanels(World& world, AutoPlayerMovement& character, CubeLevelManager& manager,
                               bool twoPlayers);

// The end-of-series panels of Genius, Blitz and Chromatic over every other panel, each with the home button
// `OnHomeClick`, and the clap; the way-on buttons fade the character's panels `results` out.
void buildSeriesEndPanels(World& world, Level4Manager& manager, const ResultPanels& results);

}  // namespace mv
