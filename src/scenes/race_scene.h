// The recipe of the split-screen race "Multiplayer": the race's stage (src/scenes/race_stage.h) with its
// board controller, the two characters, their rounds and the two orbit cameras, linked to each other.
#pragma once

#include <array>
#include <string_view>

#include "core/handle.h"
#include "scenes/race_stage.h"

namespace mv {

class CubeRotationMP;
class MPAutoPlayerMovement;
class MPLevel1Manager;
class RaceWalker;
class World;

// Both boards turn by the 3 x 3 x 3 level's layout.
inline constexpr std::string_view kRaceLayoutFile = "levels/Level1.xml";

struct RaceScene {
    RaceStage stage;
    Handle<MPLevel1Manager> manager;
    Handle<MPAutoPlayerMovement> rounds;
    Handle<CubeRotationMP> orbits;
    std::array<Handle<RaceWalker>, 2> walkers;  // player 1's, then player 2's
};

// A layout file that cannot be played is named on the screen and in the log, and nothing moves.
RaceScene buildRaceScene(World& world);

}  // namespace mv
