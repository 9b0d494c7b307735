// The round of the split-screen race: its two characters (a `RaceWalker` each, on `Player1` and `Player2`)
// walk on their own boards, and the first to arrive on its goal wins the round. Once a goal step of either
// player has started no more taps are taken from either. A race is three rounds: the scene reloads after
// the first two, and the third shows the winner of the race.
#pragma once

#include <vector>

#include "board/level_result.h"
#include "core/component.h"
#include "core/handle.h"
#include "core/ui_image.h"
#include "core/ui_text.h"
#include "twoplayer/race_walker.h"

namespace mv {

class CubeLevelManager;
class CubeRotationMP;
class Object;
class RaceRoundLatch;

class MPAutoPlayerMovement : public Behaviour {
public:
    // ---- scene data ----
    Handle<RaceWalker> Player1;
    Handle<RaceWalker> Player2;
    std::vector<Handle<Image>> Cup1;  // rounds 1..3 won by player 1
    std::vector<Handle<Image>> Cup2;
    Handle<Object> FrameComplete1;  // a round won by player 1; plays "P1AnimRev" before the next round
    Handle<Object> FrameComplete2;
    Handle<Object> GameOver;  // the race is over
    Handle<Text> WinText;
    Handle<Text> Leveltxt;
    // The board controller: its boards' turn locks, and the round latch when it carries one.
    Handle<CubeLevelManager> lmgr1;
    Handle<CubeRotationMP> cameras;  // the orbits of both players' cameras; the loser's stops

    // A goal step of either player has started: no more taps from either. Never cleared in the scene.
    bool isGameOver = false;

    void OnEnable() override;

    // ---- read by the board controller every frame ----
    bool checkTouch1() const;  // player 1's step is under way
    bool checkTouch2() const;
    bool hasReached1() const;  // player 1 has won the round
    bool hasReached2() const;

    // ---- told by the characters ----
    // The round has a winner: the board controller's latch, or a character already on its goal.
    bool roundDecided() const;
    // The player's character has arrived on its goal first.
    void roundWon(RacePlayer winner);

private:
    Routine ReloadLevel();
    RaceRoundLatch* latch() const;
    const Handle<RaceWalker>& walkerOf(RacePlayer player) const;
};

}  // namespace mv
