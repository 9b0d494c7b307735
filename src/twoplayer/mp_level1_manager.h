// The board controller of the split-screen race "Multiplayer": the 3 x 3 x 3 level manager with a second
// board. Each half of the screen plays its own board through its own camera, both boards start alike, and
// each player's popups answer on that player's board.
#pragma once

#include "board/cube_level_manager.h"
#include "twoplayer/race_round_latch.h"

namespace mv {

// `isOnce`, the round latch the characters' round keeper reads and sets, comes with `RaceRoundLatch`.
class MPLevel1Manager : public CubeLevelManager, public RaceRoundLatch {
public:
    MPLevel1Manager();

    // Player 2's board (`board` is player 1's): faces "Top2" .. "Front2", its tile under "MPCurrentIndex",
    // its popups spending "Gems2".
    CubeBoardPlay board2;
    Handle<Object> SpawnEffect1;
    Handle<Object> SpawnEffect2;
    bool isGameStarted = false;

    void OnEnable() override;
    void Update() override;

    // Player 2's popups; player 1's are `OnYesClick`, `OnNoClick` and `OnCrystalYesClick`.
    void OnYesMPClick();
    void OnNoMPClick();
    void OnCrystalYesClickMP(Handle<Image> YesBtn);

    void StartYesClick() override;
    void StartNoClick() override;
    void OnNextClick(Handle<Image> NextBtn) override;
    void OnRestartClick(Handle<Image> RetryBtn) override;
    void OnBackClick(Handle<Image> HomeBtn) override;

    CubeBoardPlay* boardPlay(int which) override;

    // A plane of that board is turning: its character drops a step or popup.
    bool canMove1() const { return board.swipe.canMove; }
    bool canMove2() const { return board2.swipe.canMove; }

private:
    // The board takes touches: no plane turns on it and its character neither walks nor has won.
    static bool boardFree(const CubeBoardPlay& play);
    void takeFinger(CubeBoardPlay& play);
    void showSpawnEffects();
};

}  // namespace mv
