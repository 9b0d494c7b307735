#include "twoplayer/race_walker.h"

#include <optional>

#include "core/camera.h"
#include "core/world.h"
#include "game/cube_size_table.h"
#include "game/keys.h"
#include "game/tags.h"
#include "twoplayer/mp_auto_player_movement.h"
#include "twoplayer/race_routing.h"

namespace mv {

WalkerSettings raceWalkerSettings(RacePlayer player) {
    WalkerSettings s;
    s.movesKey = keys::MPMoves;
    s.gemsKey = player == RacePlayer::one ? keys::Gems1 : keys::Gems2;
    s.stepDelay = 0.1f;
    s.doubleTap = {
        .counts = RefusedTaps::blocked, .delay = 0.1f, .window = std::nullopt, .pauseAfter = std::nullopt};
    s.tapMarkLife = 1.0f;
    s.footstepsStopAtArrival = false;
    s.oneShotsFollowSound = false;
    // Nothing in the game raises it: the race's characters walk silently.
    s.footstepsKey = keys::Sound;
    s.goalSound = false;  // the round's end plays it
    s.goalFade = 0.0f;
    return s;
}

WalkerBoard raceWalkerBoard(const World& world, RacePlayer player, Handle<Camera> camera,
                            Handle<CubeLevelManager> manager) {
    const bool first = player == RacePlayer::one;
    WalkerBoard b;
    b.boardRow = 1;
    b.tileKey = first ? keys::CurrentIndex : keys::MPCurrentIndex;
    b.topTag = first ? tags::Top : tags::Top2;
    b.camera = camera;
    b.takes = [&world, player](Vec2 at) { return boardPlayerAt(at.x, world.screen().width) == player; };
    b.goalTag = tags::Objective;
    b.manager = manager;
    b.play = first ? 0 : 1;
    return b;
}

RaceWalker::RaceWalker(RacePlayer player) : CharacterWalker(raceWalkerSettings(player)), player_(player) {}

bool RaceWalker::tapsHeld() const {
    const MPAutoPlayerMovement* round = race.get();
    return round && round->isGameOver;
}

bool RaceWalker::levelLost() const {
    const MPAutoPlayerMovement* round = race.get();
    return round && !hasReached && round->roundDecided();
}

void RaceWalker::stepStarted(bool goal) {
    if (MPAutoPlayerMovement* round = race.get(); round && goal) round->isGameOver = true;
}

void RaceWalker::goalArrived() {
    if (MPAutoPlayerMovement* round = race.get()) round->roundWon(player_);
}

}  // namespace mv
