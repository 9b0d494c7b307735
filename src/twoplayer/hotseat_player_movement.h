// A character of the hot-seat match: the tap-to-walk design on the 5 x 5 board for one side. It takes taps
// only while its side is on turn, spends the turn's steps as they are asked for, keeps its side's tile in
// its own key, fades in when the intro ends, shows the winner on the goal and passes the turn when its last
// step arrives with the plane turns spent.
#pragma once

#include "board/character_walker.h"
#include "core/handle.h"
#include "twoplayer/hotseat_rules.h"

namespace mv {

class HotseatManager;
class Text;
class World;

// The match's walk rules: orthogonal steps and goal, a step spent at its tap and started 0.1 s later unless
// a plane turns, a second tap on any refused tile opening a popup at once, the pause 0.5 s after the
// conversion popup opens, and every sound but the footsteps whatever "IsSound" holds.
WalkerSettings hotseatWalkerSettings();

// The side's board: row 3 (N = 5), its tile key, the goal tagged "Objective", the manager's board.
WalkerBoard hotseatWalkerBoard(HotseatSide side, Handle<CubeLevelManager> manager);

class HotseatPlayerMovement : public CharacterWalker {
public:
    explicit HotseatPlayerMovement(HotseatSide side);

    Handle<HotseatManager> hm;  // the match manager
    Handle<Object> GameOver;    // the result panel; its first child fades in
    Handle<Text> WinnerText;
    Handle<Text> Moves1;
    Handle<Text> Moves2;
    Handle<Object> HUD;  // shown once the character has faded in
    bool isVisible = false;

    void Start() override;
    void Update() override;

    HotseatSide side() const { return side_; }

protected:
    void Enabling() override;
    bool tapsHeld() const override;
    bool levelLost() const override;
    BoardLock boardLock() const override;
    void stepSpent() override;
    void popupOpened(bool conversion) override;
    bool popupUnanswered() const override;
    void goalArrived() override;
    void stepArrived() override;

private:
    void fadeIn();

    HotseatSide side_;
    int answersAtOpen_ = 0;
};

}  // namespace mv
