// The flat boards' tutorial character: the tap-to-walk design on the cube's 3 x 3 top face with steps to all
// eight neighbours. Its arrivals drive the tutorial's steps; after the first one, holding the obstacle opens
// the popup that removes it, and the goal ends the tutorial.
#pragma once

#include "board/character_walker.h"
#include "flatboard/obstacle_hold.h"

namespace mv {

class Tutorial2Manager;

class Tutorial2PlayerMovement : public CharacterWalker {
public:
    Tutorial2PlayerMovement();

    // ---- scene data (besides the walker's own) ----
    Handle<Tutorial2Manager> tmgr;
    Handle<Object> ObsPopup;  // the obstacle popup with Yes and No
    Handle<Object> GameOver;  // the end panel

    void Start() override;
    void Update() override;

    void OnYesClick();
    void OnNoClick();

    // ---- read by tests ----
    bool popupOpen() const { return isGamePlay; }
    const ObstacleHold& hold() const { return hold_; }

protected:
    void Enabling() override;
    void stepStarted(bool goal) override;
    void stepArrived() override;

private:
    void answerPopup();

    bool isOnce = false;  // the first walk has ended
    // The second walk has ended, or the goal was tapped. The walker's own `hasReached` is the goal's.
    bool walkedTwice = false;
    bool isHit = false;       // holding an obstacle counts
    bool isGamePlay = false;  // the popup is open
    ObstacleHold hold_;
};

}  // namespace mv
