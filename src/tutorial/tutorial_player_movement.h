// The tutorial's character: the tap-to-walk design on the 3 x 3 top face with steps to all eight
// neighbours; its arrivals drive the tutorial steps that end with a walk, and the goal ends the tutorial.
#pragma once

#include "board/character_walker.h"

namespace mv {

class TutorialManager;

class TutorialPlayerMovement : public CharacterWalker {
public:
    TutorialPlayerMovement();

    // ---- scene data (besides the walker's own) ----
    Handle<TutorialManager> tmgr;
    AudioClip Beep;
    Handle<Object> animBg;  // hidden when the fade-in ends
    Handle<Object> Tap3, TapText3;
    Handle<Object> Tap4, TapTxt;
    Handle<Object> GameOver;

    void Start() override;
    void Update() override;

    // ---- read by tests ----
    bool visible() const { return isVisible; }
    bool popupWasOpened() const { return isTapped; }

protected:
    void Enabling() override;
    bool goalOpen() const override;
    bool popupOffered(int t) const override;
    void popupOpened(bool conversion) override;
    void pauseDue() override;
    bool popupUnanswered() const override;
    void stepArrived() override;

private:
    void fadeIn();
    void beep();
    Routine ShowGameOver();

    float alpha = 0;         // the figure's fade-in, counted in frames
    bool isVisible = false;  // the fade-in is over
    bool isTapped = false;   // the tile-conversion popup has been opened in this scene
    bool isOnce = false;     // the first walk has ended
    // The second walk has ended. The walker's own `hasReached` is the goal's: it makes the figure rise.
    bool walkedTwice = false;
    int answersAtOpen = 0;  // the Yes answers the manager had given when the popup opened
};

}  // namespace mv
