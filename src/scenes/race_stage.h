// Builds the stage of the split-screen race: two 3 x 3 x 3 boards far apart, each seen by its own camera on
// its own half of a portrait screen (the right half rolled over for the player across the table), a
// character on each, and one canvas with the shared counters, each player's popups, cups and round panel,
// and the final panel. It links nothing: the race's components take these handles.
#pragma once

#include <array>
#include <vector>

#include "core/handle.h"
#include "scenes/character_figure.h"
#include "scenes/cube_board.h"

namespace mv {

class AudioSource;
class Button;
class Camera;
class Image;
class Object;
class Text;
class World;

// The race's goal: top tile 7 of each board, found by this tag and its name.
inline constexpr int kRaceGoalTile = 7;
// Both characters start on top tile 3.
inline constexpr int kRaceStartTile = 3;

// One player's side of the race.
struct RaceSide {
    BoardParts board;
    // The race table's groups in its order ("Corner", "Center", "Edge", "Rest"), each in board order; member
    // k of a group lies at the same place on both boards.
    std::array<std::vector<Handle<Object>>, 4> groups;
    Handle<Object> goal;  // top tile 7, tagged "Objective"
    Handle<Camera> camera;
    Handle<Object> wall;         // where this camera's orbit drags begin: "Wall" or "Wall1"
    CharacterParts character;    // no walker: the race adds its own to `character.root`
    Handle<Object> spawnEffect;  // `SpawnEffect1` / `SpawnEffect2`, hidden, bursting when shown
    Handle<Object> half;         // the canvas element over this player's half of the screen

    Handle<Object> conversionPopup;  // a grey tile turned blue for a gem: "Yes" / "No"
    Handle<Button> conversionYes;
    Handle<Button> conversionNo;
    Handle<Object> noGemPopup;  // the same tap without a gem: "OK"
    Handle<Button> noGemOk;
    Handle<Object> refusal;  // `IncorrectSwipe1` / `IncorrectSwipe2`: a swipe of a locked plane

    Handle<Object> cupRow;            // `Cup1` / `Cup2`
    std::vector<Handle<Image>> cups;  // three, grey until a round is won
    Handle<Object> roundWon;          // `FrameComplete1` / `FrameComplete2`
};

struct RaceStage {
    std::array<RaceSide, 2> sides;  // player 1 on the left half, player 2 on the right
    Handle<Object> manager;         // "Manager": the race's components and the gems' sound source
    Handle<AudioSource> managerSound;
    Handle<AudioSource> music;
    Handle<Object> canvas;
    Handle<Object> counters;  // the bar of the three shared counters
    Handle<Text> movesText;   // shows "MPMoves"
    Handle<Text> gemsText;
    Handle<Text> worldRecordText;
    Handle<Object> gameOver;  // `GameOver`, hidden
    Handle<Text> winText;     // "Player 1" or "Player 2" is written here
    Handle<Button> back;      // no handlers yet: the race manager binds them
    Handle<Button> next;
    Handle<Button> restart;

    RaceSide& side(int player) { return sides[static_cast<size_t>(player - 1)]; }
    const RaceSide& side(int player) const { return sides[static_cast<size_t>(player - 1)]; }
};

// Where board 2 stands: far enough that neither camera sees the other board or meets its wall.
inline constexpr Vec3 kRaceSecondBoard{1000.0f, 0.0f, 0.0f};

RaceStage buildRaceStage(World& world);

}  // namespace mv
