// One character of the split-screen race: the tap-to-walk design on its player's board, taking the taps of
// its half of the screen. It counts its steps in the race's one move counter and spends its own gems; the
// round it plays in (`MPAutoPlayerMovement`) holds every tap once a goal step of either player has started
// and ends the round at the first arrival on a goal.
#pragma once

#include "board/character_walker.h"
#include "board/level_result.h"
#include "core/handle.h"

namespace mv {

class Camera;
class CubeLevelManager;
class MPAutoPlayerMovement;
class World;

// The race's walk rules for a player: a step 0.1 s after its tap, read against its board's turn lock; a
// double tap on a blocked tile remembered however long until a step, a goal step, a turning board or a
// popup; no pause under a popup; the click and popup sounds whatever "IsSound" holds.
WalkerSettings raceWalkerSettings(RacePlayer player);

// The player's board: row 1, its tile key and top tag, the goal tagged "Objective", the touches the screen
// half gives its player, its camera, and the board controller's board of that player.
WalkerBoard raceWalkerBoard(const World& world, RacePlayer player, Handle<Camera> camera,
                            Handle<CubeLevelManager> manager);

class RaceWalker : public CharacterWalker {
public:
    explicit RaceWalker(RacePlayer player);

    Handle<MPAutoPlayerMovement> race;  // the round it plays in

    RacePlayer player() const { return player_; }

protected:
    bool tapsHeld() const override;
    bool levelLost() const override;
    void stepStarted(bool goal) override;
    void goalArrived() override;

private:
    RacePlayer player_;
};

}  // namespace mv
