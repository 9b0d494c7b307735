// The flat boards' character and the board's one controller: taps on a free tile next to it walk it there
// at once, the moves are counted on the board, holding an obstacle for 2 s opens the popup that removes it,
// a cage now and then blocks every tap for 10 s, and a step onto the goal shows the end panel.
#pragma once

#include <vector>

#include "board/character_walker.h"
#include "flatboard/obstacle_hold.h"

namespace mv {

class PlayerMovement : public CharacterWalker {
public:
    PlayerMovement();

    // ---- scene data (besides the walker's own) ----
    int startTile = 1;  // the tile the character stands on when the board starts
    Handle<Text> GemsTxt;
    Handle<Object> GameOver;  // the end panel
    Handle<Text> GameOverText;
    Handle<Object> ObsPopup;  // the obstacle popup with Yes and No
    Handle<Object> Cage;
    std::vector<Handle<Object>> WalkItem;  // entry k marks tile k + 1

    void Update() override;

    void OnYesClick();
    void OnNoClick();
    // Shows the markers of the tiles next to `tile`.
    void EnableIndex(int tile);
    // A walk started or a teleport under way ends where the character stands.
    void stopWalk();

    // A routine nothing starts: every 2 s it shows the markers around the stored tile.
    Routine EnableCube(int tile);

    // ---- read by tests and tools ----
    bool walking() const { return flag || checkTouch; }
    bool gameOver() const { return isGameOver; }
    bool popupOpen() const { return isGamePlay; }
    bool cageShown() const { return isCageActive; }
    const ObstacleHold& hold() const { return hold_; }
    int boardSize() const { return val; }
    int tileCount() const { return total; }

protected:
    void Enabling() override;
    bool tapsHeld() const override { return isCageActive; }
    void stepStarted(bool goal) override;
    void goalArrived() override;

private:
    Routine Enablecage();
    void answerPopup();

    bool started_ = false;  // the board's start has been kept; enabling again (after a teleport) keeps it
    bool isGamePlay = false;
    bool isCageActive = false;
    float Ctimer = kCageShown;
    int total = 0;
    ObstacleHold hold_;
};

}  // namespace mv
