// What one character walker changes in the tap-to-walk design: which tiles are next to it, how soon a step
// starts, what a step counts, what a quick second tap on a refused tile does and what the goal does to the
// figure. The defaults are the single-player character's; the board it walks on is its `WalkerBoard`.
#pragma once

#include <optional>
#include <string_view>

#include "board/walker_neighbours.h"
#include "game/keys.h"
#include "game/level_scene_map.h"

namespace mv {

// Which refused taps on a top tile count towards the double tap that opens the tile-conversion popup.
enum class RefusedTaps {
    blocked,  // a tile with no blue cube under it, near or far
    every,    // any tile that did not start a step
    none,     // no popup is opened by taps
};

struct DoubleTapRule {
    RefusedTaps counts = RefusedTaps::blocked;
    // The test runs this long after the tap and reads the turn lock then; 0 runs it at once.
    float delay = 0.1f;
    // The first tap is forgotten this long after its test, and when a delayed pause is due; none keeps it
    // until a step, a turning board, a popup or another refused tile.
    std::optional<float> window = 0.5f;
    // Left unanswered this long, the tile-conversion popup pauses the game; none never pauses.
    std::optional<float> pauseAfter = 1.0f;
    // A turning board forgets the first tap; false: the test never reads the turn lock.
    bool waitsForTurn = true;
};

// When a step is counted: one up under the moves key (or in the walker) when it starts; or one down from the
// allowance under the moves key when it is asked for, with its click, spent even if the step is dropped.
enum class StepCount { upAtStart, downAtRequest };

struct WalkerSettings {
    // A step that starts adds one here and `MovesTxt` shows it; empty keeps the count in the walker alone.
    std::string_view movesKey = keys::Moves;
    StepCount stepCount = StepCount::upAtStart;
    // Which popup a double tap opens: the conversion while this holds a gem; empty always offers it.
    std::string_view gemsKey = keys::Gems;
    NeighbourRule stepRule = NeighbourRule::orthogonal;
    NeighbourRule goalRule = NeighbourRule::goalApproach;
    // A step starts this long after its tap, when the turn lock is read; 0 starts it in the frame of the tap.
    float stepDelay = 0.1f;
    bool uiBlocksTaps = true;  // no tap is taken through the user interface
    DoubleTapRule doubleTap = {};
    float tapMarkLife = 0.5f;
    // The footsteps stop at the arrival, or 0.2 s after it.
    bool footstepsStopAtArrival = true;
    // The one-shots (a step's click, a popup's sound, the goal's) play only while the sound is on ("IsSound"
    // at most 0); false plays them whatever it holds.
    bool oneShotsFollowSound = true;
    // The footsteps of a step play while the sound is on; a key here plays them only while it holds more
    // than 0.
    std::string_view footstepsKey = {};
    bool goalSound = true;  // `popUpSound` plays on the arrival on the goal
    // Every frame on the goal the figure rises along its up direction and its alpha fades by these.
    float goalRise = 0.05f;
    float goalFade = 0.01f;
    // The series "Levels" is read in: its cube scene chooses the tap mark's lift and the burst's size.
    const CubeSeriesMap* series = &LevelSceneMap;
    std::string_view captionPrefix = "Level ";  // `Leveltxt` shows this and "Levels"
};

}  // namespace mv
